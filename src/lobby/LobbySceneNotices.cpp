// What the lobby has to tell: mail, a newer version, and the maker's other games.

#include <algorithm>

#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/render/Sprite.h"
#include "lobby/LobbyScene.h"
#include "popups/GameCenterPopup.h"
#include "popups/MailboxPopup.h"
#include "popups/SuggestUpdatePopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/Rewards.h"

namespace quav {
namespace {

// Marks a user for whom no suggested version has been stored yet.
constexpr int kNeverSuggested = -1;

// Only looks for a mailbox that is already open and creates none. Null means it is closed, and the
// callers rely on that.
MailboxPopup* openMailbox(engine::Node* scene) {
    return dynamic_cast<MailboxPopup*>(scene->childByTag(BoardID::Mailbox));
}

// True once for each version newer than this one.
bool noteSuggestion(int version) {
    UserData* user = UserData::getInstance();
    // The first call starts the record at the running version. With version 50 running, a
    // suggestion of 52 is then accepted and stored; 52 again, or 51 later, is refused, and 53
    // passes. After an update to 53 the first test refuses 53 as well.
    if (user->getSuggestUpdateVersionCode() == kNeverSuggested) {
        user->setSuggestUpdateVersionCode(s_versionCode);
    }
    if (version <= s_versionCode || version <= user->getSuggestUpdateVersionCode()) {
        return false;
    }
    user->setSuggestUpdateVersionCode(version);
    return true;
}

void openPromotedGame(const std::string& package) {
    openGameInStore(GameCenterPopup::getGameCenterData(package));
    Firebase::logOpenApp(package);
}

void updateNewGamesMarker(engine::Widget& root) {
    root.find("ButtonGameCenter")->find("ImageNotify")->setVisible(GameCenterPopup::isNew());
}

}  // namespace

bool LobbyScene::hasNewMail(const std::string& mailboxList) {
    const JsonDocument list = JsonHelper::parseStringToJson(mailboxList);
    // True at the first new mail found; an empty list gives false.
    return std::ranges::any_of(JsonHelper::elements(list), isNewMail);
}

// Kept as text because the answer itself is only lent for the duration of the handler, while
// checkNewMail needs the list later.
void LobbyScene::keepMailbox(const JsonValue& answer) {
    _mailboxText = JsonHelper::convertValueToString(JsonHelper::getValue(answer, "mailbox_list"));
}

void LobbyScene::checkNewMail() {
    showMailNotify(hasNewMail(_mailboxText));
}

void LobbyScene::onMailbox(const JsonValue& answer) {
    // An open mailbox is refilled instead of covered by a second one, so a repeated answer just
    // refreshes it.
    MailboxPopup* mailbox = openMailbox(this);
    if (!mailbox) {
        mailbox = BoardManager::getInstance()->createMailboxPopup();
        mailbox->attach(this);
    }
    mailbox->initValue(JsonHelper::getValue(answer, "mailbox_list"), this);
    keepMailbox(answer);
}

void LobbyScene::onClaimMailboxReward(const JsonValue& answer) {
    const std::string type = JsonHelper::getString(answer, "mailbox_type");
    const std::string id = JsonHelper::getString(answer, "mailbox_id");
    const double bonus = JsonHelper::getDouble(answer, "bonus_money");
    // Only a reward mail with a positive amount is celebrated and logged. The mailbox list below
    // is kept in either case.
    if (mailKindOf(type) == MailKind::Reward && bonus > 0) {
        showReward(this, text(TextId::RewardReceived), bonus, [this, type, id] {
            // Looked up again when the callback runs, since the user may have closed the mailbox
            // by then. The type and id are captured by value because the locals are gone at that
            // point.
            if (MailboxPopup* mailbox = openMailbox(this)) {
                mailbox->removeMailboxItems({{type, id}});
            }
        });
        Firebase::logClaimMailboxReward(id, bonus);
    }
    keepMailbox(answer);
    // An open mailbox looks at the marker as it goes; one that has gone before this answer came cannot.
    if (!openMailbox(this)) {
        checkNewMail();
    }
}

void LobbyScene::onSuggestUpdate(const JsonValue& answer) {
    // The order of the tests matters: with suggestions disabled, noteSuggestion is not called, so
    // the version is not recorded and can still be offered once they are enabled.
    if (!UserData::getInstance()->isEnableSuggestUpdate() ||
        !noteSuggestion(JsonHelper::getInt(answer, "suggest_version"))) {
        return;
    }
    const JsonDocument content =
        JsonHelper::parseStringToJson(JsonHelper::getString(answer, "suggest_content"));
    SuggestUpdatePopup* popup = BoardManager::getInstance()->createSuggestUpdatePopup();
    popup->initValue(TextManager::getInstance()->getTextByJson(content));
    popup->attach(this);
}

void LobbyScene::showPromotedGames() {
    if (!UserData::getInstance()->isEnableGameCenterPopup()) {
        return;
    }
    GameCenterPopup::loadItemsData();
    updateNewGamesMarker(*_root);
    // Counts the buttons filled, not the games visited. With two buttons and games A (not
    // highlighted), B (icon not shown), C and D, C takes the first button and D the second.
    std::size_t shown = 0;
    for (const GameCenterData& game : GameCenterPopup::_listGameItemsData) {
        if (shown == _promoteButtons.size()) {
            break;
        }
        engine::Widget* button = _promoteButtons[shown];
        // The icon is tried only for a highlighted game. If it cannot be shown, the button stays
        // free for the next game.
        if (game.highlight &&
            showGameIcon(button->find<engine::Sprite>("SpriteGame"), game, button->size())) {
            // The button keeps its own name: a package id could shadow any node of the layout.
            onClickWithSound(button, [package = game.packageId] { openPromotedGame(package); });
            button->setVisible(true);
            ++shown;
        }
    }
}

void LobbyScene::openGameCenter() {
    if (UserData::getInstance()->isEnableGameCenterPopup()) {
        BoardManager::getInstance()->createGameCenterPopup()->attach(this);
        // Asked again once the popup has been opened, so the marker reflects the state after the
        // visit began.
        updateNewGamesMarker(*_root);
    } else {
        CallToOtherLanguage::getInstance()->showAlert(text(TextId::FeatureOff));
    }
}

}  // namespace quav
