// The lobby's layout, and the buttons that only lead somewhere.

#include <algorithm>

#include "bridge/CallToOtherLanguage.h"
#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyInfoUserBoard.h"
#include "lobby/LobbyPlace.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbySettingBoard.h"
#include "lobby/LobbyShopTableBoard.h"
#include "popups/ExitQuestion.h"
#include "popups/FreeGoldOffer.h"
#include "popups/LeaderboardPopup.h"
#include "ui/base/Avatar.h"
#include "ui/base/BoardManager.h"
#include "ui/base/FitToScreen.h"
#include "ui/base/ScreenScale.h"
#include "ui/widgets/Ambience.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/EventDecoration.h"
#include "ui/widgets/Marker.h"
#include "ui/widgets/Press.h"
#include "ui/widgets/Recommend.h"

namespace quav {
namespace {

using engine::Text, engine::TouchPhase, engine::Widget;

constexpr int kRootZOrder = 100;
// Orders the map among the nodes of the layout, while kRootZOrder places the layout as a whole in
// the scene.
constexpr int kPlaceMapZOrder = 200;

// The place map takes this share of the width, on a narrow screen and on one up to kWideScreen.
constexpr float kNarrowMapShare = 0.75f;
constexpr float kMediumMapShare = 0.62f;
constexpr float kWideScreen = 1200;
// In a narrower map the pavilions shrink.
constexpr float kFullSizeMapWidth = 720;
// On a narrower top row the logo's clouds would touch the money.
constexpr float kWidthForClouds = 1100;

// From here on an amount fits its plate only in smaller figures.
constexpr double kLongAmount = 1e8;
constexpr float kMoneyFontSize = 22;
constexpr float kLongMoneyFontSize = 16;

// Judges by the larger end of a change, so the figures fit at both ends. Going from 90,000,000 to
// 120,000,000 uses size 16 at once, and so does the way back down. Exactly 100,000,000 already
// counts as long.
void fitMoneyFont(engine::Text& label, double from, double to) {
    label.setFontSize(std::max(from, to) < kLongAmount ? kMoneyFontSize : kLongMoneyFontSize);
}

}  // namespace

// The order matters. _root must be loaded before anything is looked up in it, and connectButtons
// must come before changeLanguage, which dereferences _videoButtons and _hourlyButton, both empty
// until then. fitToRatio comes last and measures the panels after the safe-area margins have been
// added.
void LobbyScene::buildLayout() {
    setKeysEnabled(true);
    _root = engine::loadLayoutNode("ui/LobbyScene/LobbyScene.csb");
    addChild(_root, kRootZOrder);
    playAmbience(_root->find("BayLife"));
    _money.emplace(_root->find<engine::Text>("TextBMMoneyUser"));
    _money->fitWith(fitMoneyFont);
    _root->find("PanelChoosePlace")->setZOrder(kPlaceMapZOrder);
    if (s_enableSafeArea) {
        _root->find("TopPanel")->addMargins(kCutOutMargins);
        _root->find("PanelBottom")->addMargins(kCutOutMargins);
    }

    const UserData* user = UserData::getInstance();
    // The leaderboard button and its shadow are separate nodes, so both follow this flag;
    // otherwise a shadow would remain without its button.
    const bool hasLeaderboards = CallToOtherLanguage::getInstance()->havePlayGameService();
    _root->find("ButtonRating")->setVisible(user->isEnableButtonRating());
    _root->find("ButtonGameCenter")->setVisible(user->isEnableGameCenterPopup());
    _root->find("ButtonLeaderboard")->setVisible(hasLeaderboards);
    _root->find("ButtonLeaderboardShadow")->setVisible(hasLeaderboards);

    connectButtons();
    checkAndEnableEventDecorLayer();
    changeLanguage(TextManager::getInstance()->getLanguageType());
    fitToRatio();
}

void LobbyScene::connectButtons() {
    onClickWithSound(_root->find("ButtonSetting"), [this] { openSettings(); });
    onClickWithSound(_root->find("ButtonRating"), rateGame);
    onClickWithSound(_root->find("ButtonShop"), [this] { openShopTable(); });
    onClickWithSound(_root->find("ButtonLeaderboard"), [this] { openLeaderboard(); });
    onClickWithSound(_root->find("ButtonMail"), MessageSender::requestMailbox);
    onClickWithSound(_root->find("ButtonGameCenter"), [this] { openGameCenter(); });
    _root->find("ButtonHelp")->onClick(playClick);

    // changeLanguage labels these buttons and showPromotedGames fills them in this order, so the
    // first highlighted game lands on the first one.
    _promoteButtons = {_root->find("ButtonPromoteGame1"), _root->find("ButtonPromoteGame2")};
    // An open offer's gift asks for the ladder's state, whose answer reaches both.
    _videoButtons.emplace(_root->find("ButtonFreeGold"), _root->find("ButtonVideoBonusReward"),
                          [this] { return isOfferOpen(this); });
    _hourlyButton.emplace(_root->find("ButtonHourlyBonus"));

    Widget* profile = _root->find("PanelInfoUser");
    // The widget is bound in advance as the sender, which leaves only the phase for the touch
    // callback to supply.
    profile->onTouch(std::bind_front(&LobbyScene::onLayoutClick, this, profile));
    // These panels are what checkTouchCity compares by address, so the same widgets have to be the
    // layouts of the places.
    for (const char* name : {"PanelRoom2", "PanelRoom4", "PanelRoomJackpot"}) {
        Widget* panel = _root->find(name);
        panel->onTouch(std::bind_front(&LobbyScene::onTouchLayoutPlaceListener, this, panel));
    }
}

// Adapts the layout to the screen's proportions. A scale below 1 marks the narrow case, which also
// changes the shelf, the backdrop, the pavilions in the bay and the map's share of the width.
void LobbyScene::fitToRatio() {
    const float scale = screenScale();
    const float width = _root->size().width;
    for (const char* group :
         {"TopRight", "TopCenter", "TopLeft", "BottomRight", "BottomLeft", "CenterRight"}) {
        _root->find(group)->setScale(scale);
    }
    if (scale < 1) {
        // Only the height shrinks, so the shelf still spans the whole width.
        _root->find("Shelf")->setScales({1, scale});
        // The size is divided by the scale because the backdrop is then drawn at that scale: a
        // width of 900 at 0.8 is laid out as 1125 and covers 900 again.
        fitToScreen(*_root->find("BayLife"), {width / scale, _root->size().height / scale}, scale);
        // The pavilions would leave only their prows in sight.
        _root->find("Junks")->setVisible(false);
    }
    // Compares the width in unscaled units: 900 at a scale of 0.8 counts as 1125 and keeps the
    // clouds, 850 counts as 1062.5 and hides them.
    _root->find("LogoClouds")->setVisible(_root->find("TopPanel")->size().width / scale >= kWidthForClouds);

    Widget* map = _root->find("PanelChoosePlace");
    // With a scale of 1 or more and a width above kWideScreen, the map keeps the size the layout
    // gave it.
    if (scale < 1 || width <= kWideScreen) {
        map->setSize({width * (scale < 1 ? kNarrowMapShare : kMediumMapShare), map->size().height});
    }
    // Uses the width just set. At 900 and a scale of 0.8 the map is 675 wide, so the pavilions get
    // 675 / 720, about 0.94. The cap keeps a wider map from enlarging them.
    map->find("Pavilions")->setScale(std::min(map->size().width / kFullSizeMapWidth, 1.0f));
}

// The argument is not read; the labels come from text(), so the language has to be switched there
// before this runs.
void LobbyScene::changeLanguage(Language /*language*/) {
    _videoButtons->changeLanguage();
    _hourlyButton->changeLanguage();
    _root->find<Text>("LabelGameCenter")->setText(text(TextId::MoreGames));
    _root->find<Text>("LabelLeaderboard")->setText(text(TextId::LeaderboardTitle));
    _root->find<engine::Button>("ButtonShop")->setLabel(text(TextId::ShopTitle));
    for (Widget* button : _promoteButtons) {
        button->find<Text>("Label")->setText(text(TextId::TryGame));
    }
}

void LobbyScene::checkAndEnableEventDecorLayer() {
    updateEventDecoration(_root);
}

void LobbyScene::showShopNotify(bool show) {
    showMarker(_root->find("ButtonShop")->find("ImageNotify"), show);
}

void LobbyScene::showMailNotify(bool show) {
    showMarker(_root->find("ButtonMail")->find("ImageNotify"), show);
}

void LobbyScene::onLayoutClick(Widget* sender, TouchPhase phase) {
    followPress(*sender, phase, [this] { openProfile(); });
}

// Finds the place that owns the touched panel. While _places is empty, touches on the map have no
// effect.
void LobbyScene::onTouchLayoutPlaceListener(Widget* sender, TouchPhase phase) {
    for (LobbyPlace* place : _places) {
        if (!place->checkTouchCity(sender)) {
            continue;
        }
        switch (phase) {
            case TouchPhase::Began: place->touchBegin(); break;
            case TouchPhase::Ended: place->touchEnd(); break;
            // A cancelled touch only springs the panel back; touchEnd would also select the place.
            case TouchPhase::Cancelled: place->playActionTouchEnd(); break;
            case TouchPhase::Moved: break;
        }
    }
}

void LobbyScene::openSettings() {
    LobbySettingBoard* board = BoardManager::getInstance()->createLobbySettingBoard();
    board->initValue(LobbySettingBoard::kInLobby);
    board->attach(this);
}

void LobbyScene::openProfile() {
    LobbyInfoUserBoard* board = BoardManager::getInstance()->createLobbyInfoUserBoard();
    board->initValue(UserData::getInstance()->getUserName(), engine::create<Avatar>());
    board->attach(this);
    // The click is played here because the profile panel is wired through onTouch, not
    // onClickWithSound.
    playClick();
}

void LobbyScene::openShopTable() {
    if (_profileText.empty()) {
        return;
    }
    // The tables are parsed anew from the kept answer each time the shop opens, so it shows the
    // state of the last answer stored.
    const JsonDocument profile = JsonHelper::parseStringToJson(_profileText);
    LobbyShopTableBoard* shop = BoardManager::getInstance()->createLobbyShopTableBoard();
    shop->setLobbyScene(this);
    shop->initValue(JsonHelper::getValue(profile, "list_tables"));
    shop->attach(this);
}

void LobbyScene::openLeaderboard() {
    BoardManager::getInstance()->createLeaderboardPopup()->attach(this);
}

// Attached to the lobby's parent, unlike the boards above, which become children of the lobby
// itself.
void LobbyScene::confirmExit() {
    createExitQuestion()->attach(parent());
}

}  // namespace quav
