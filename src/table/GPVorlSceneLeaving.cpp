// From the wish to leave to the lobby.

#include <utility>

#include "bridge/AdsManager.h"
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "lobby/LobbyScene.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"

namespace quav {
namespace {

// An interstitial that is never reported must not keep the user at the table.
constexpr float kExitAdPatience = 2;

}  // namespace

// Keys other than Back pass through untouched. Back is always consumed, but asks to quit only
// while there is an interface layer and the user has not left.
void GPVorlScene::onKeyReleased(engine::KeyEvent& event) {
    if (event.key != engine::Key::Back) {
        return;
    }
    event.stopPropagation();
    if (_hud && !_left) {
        _hud->setQuitState(false);
        _hud->requestQuit();
    }
}

void GPVorlScene::onQuit() {
    // Otherwise handleQuitInGame would take the answer for a change of table and stay.
    _changingTable = false;
    if (_canQuit) {
        quitTable();
    } else {
        showNotice(text(TextId::LeaveAfterMatch));
    }
}

// A seated user leaves only when the answer reaches handleQuitInGame; without a seat there is
// nothing to wait for.
void GPVorlScene::quitTable() {
    cancelStart();
    _awaitingEndGameAd = false;
    reset();
    if (_seated) {
        MessageSender::requestQuitInGame();
    } else {
        leave();
    }
}

void GPVorlScene::handleQuitInGame(const JsonDocument&) {
    if (!_changingTable) {
        leave();
    }
}

void GPVorlScene::leave() {
    // Only the first call gets past this line.
    if (std::exchange(_left, true)) {
        return;
    }
    MessageHandler::getInstance()->unregisterHandleMessage(this);
    // Must come before the patience timer is started below, or it would stop that timer too.
    stopAllActions();
    LobbyScene::_backFromGameScene = true;
    hideLayerForQuit();

    if (_exitAdsEnabled) {
        // The timer and the report of the closed ad compete; openLobby lets only the first
        // through.
        run(engine::after(kExitAdPatience, [this] { openLobby(); }));
        AdsManager::getInstance()->showInterferingAds(UserData::getInstance()->isEnableInterferingAds(), true,
                                                      AdPlacement::kExitInGame);
    } else {
        openLobby();
    }
}

void GPVorlScene::hideLayerForQuit() {
    for (Node* child : children()) {
        child->stopAllActions();
        child->setVisible(false);
    }
    // The loop above hid every child, so the interface layer is brought back here.
    _hud->setVisible(true);
    _hud->hideLayerForQuit();
}

void GPVorlScene::openLobby() {
    if (!std::exchange(_lobbyOpened, true)) {
        SceneManager::getInstance()->openScene(SceneID::Lobby);
    }
}

}  // namespace quav
