// What the lobby shows of the user's profile.

#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "channel/AnswerResults.h"
#include "common/GameTexts.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widgets.h"
#include "lobby/LobbyPlace.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyTableNew.h"
#include "server/profile/CityType.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/FramedAvatar.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Text, engine::Widget;

// A place waits this long plus kNextPlaceDelay for each place before it: with two before it, 0.5 +
// 2 × 0.125 = 0.75 s.
constexpr float kFirstPlaceDelay = 0.5f;
constexpr float kNextPlaceDelay = 0.125f;
constexpr float kUnfoldSeconds = 0.6f;
constexpr float kBowDelay = 1.2f;
constexpr float kBowScale = 0.95f;
constexpr float kBowSeconds = 0.3f;

// Null for a place that the map does not show.
const char* panelNameOf(int city) {
    // A number outside the enum is legal to cast and ends in the default case, so a city id that
    // the client does not know gives null and showPlaces skips it.
    switch (static_cast<CityType>(city)) {
        case CityType::TwoSeats: return "PanelRoom2";
        case CityType::FourSeats: return "PanelRoom4";
        case CityType::Jackpot: return "PanelRoomJackpot";
        default: return nullptr;
    }
}

// The places unfold one after another, then all bow together.
void bringIn(Widget& panel, std::size_t placesBefore) {
    const auto settleTo = [](float seconds, float scale) {
        return eased(Ease::ExponentialOut, scaleTo(seconds, scale));
    };
    panel.setVisible(true);
    // A profile can arrive while the same panels are still moving from the one before. Actions
    // left running would pull the scale against the new ones.
    panel.stopAllActions();
    // The width starts at zero and the height keeps its scale, so the panel opens sideways.
    panel.setScales({0, panel.scales().y});
    panel.run(sequence(delay(kFirstPlaceDelay + kNextPlaceDelay * static_cast<float>(placesBefore)),
                       settleTo(kUnfoldSeconds, 1)));
    // This runs beside the sequence above, not after it. Its delay counts from now and leaves out
    // placesBefore, which is what makes the panels bow at the same moment.
    panel.run(sequence(delay(kBowDelay), settleTo(kBowSeconds, kBowScale), settleTo(kBowSeconds, 1)));
}

// Takes the luck of the table in use from the profile, so it is known before the shop has been
// opened. If no entry has the selected id, the stored value stays as it was.
void storeLuckyValue(const JsonValue& profile) {
    UserData* user = UserData::getInstance();
    for (const JsonValue& table : JsonHelper::getArray(profile, "list_tables")) {
        if (JsonHelper::getInt(table, "table_id") == user->getIdTableSelected()) {
            user->setLuckyValue(LobbyTableNew::luckyPercentOf(table));
        }
    }
}

// Reads the level back from UserData, so it has to run after showLevel has stored it.
void reportProfile() {
    const UserData* user = UserData::getInstance();
    Firebase::logUserProperties(s_versionName, GameUtils::getMoneyRangeName(user->getMoney()),
                                user->getLevel(), s_winNumber, s_loseNumber);
    CallToOtherLanguage::getInstance()->submitLeaderboardMoney(user->getMoney());
    CallToOtherLanguage::getInstance()->submitLeaderboardLevel(user->getLevel());
}

}  // namespace

// Spreads one answer over the lobby. The steps that write to UserData come before reportProfile,
// which reads from it.
void LobbyScene::onProfileInit(const JsonValue& answer) {
    UserData* user = UserData::getInstance();
    showName(answer);
    const double money = JsonHelper::getDouble(answer, "money");
    ClientMoney::take(money);
    _money->countFrom(0, money);

    showAvatar(answer);
    showLevel(answer);
    showPlaces(answer);

    storeLuckyValue(answer);
    // Worked out from the answer itself, because onMoneyChanged relies on _profileText, which is
    // replaced on the next line.
    updateShopMarker(answer);
    // Kept as text so that onMoneyChanged can parse it again whenever the money changes. While it
    // is empty, no profile has come yet.
    _profileText = JsonHelper::convertValueToString(answer);
    keepMailbox(answer);
    checkNewMail();
    showPromotedGames();

    // An answer without the flag counts as true.
    user->setInterferingAdsEnable(JsonHelper::getBool(answer, "interfering_ads", true));
    reportProfile();
}

void LobbyScene::showName(const JsonValue& answer) {
    UserData* user = UserData::getInstance();
    user->setUserName(JsonHelper::getString(answer, "name"));
    _root->find<Text>("TextBMNameUser")->setText(user->getUserName());
}

void LobbyScene::showAvatar(const JsonValue& answer) {
    UserData* user = UserData::getInstance();
    user->setAvatarLink(JsonHelper::getString(answer, "img_path"));
    showAvatarIn(*_root->find("PanelAvatar"), user->getAvatarLink());
}

void LobbyScene::showLevel(const JsonValue& profile) {
    UserData* user = UserData::getInstance();
    user->setLevel(JsonHelper::getInt(profile, "level"));
    user->setLevelExp(JsonHelper::getInt(profile, "level_exp"));
    user->setNextLevelExp(JsonHelper::getInt(profile, "next_exp"));
    _root->find<Text>("TextLevel")->setText(formatText("Lv. {}", user->getLevel()));
    const int needed = user->getNextLevelExp();
    // Multiplying as double avoids both integer overflow and integer division, which would give 0
    // for any unfinished level. With level_exp 50 and next_exp 200 the slider gets a quarter of
    // kPercent. A next_exp of zero or less gives 0 instead of a division by zero.
    _root->find<engine::Slider>("LevelSlider")
        ->setPercent(needed > 0 ? truncateTo<int>(user->getLevelExp() * double{kPercent} / needed) : 0);
}

void LobbyScene::showPlaces(const JsonValue& profile) {
    // Emptied first, so that a second profile does not add its places to the old ones, and so that
    // the size counts from zero for the delays below.
    _places.clear();
    for (const JsonValue& city : JsonHelper::getArray(profile, "list_cities")) {
        const int id = JsonHelper::getInt(city, "city_id");
        const char* panelName = panelNameOf(id);
        if (!panelName) {
            // A skipped city takes no turn in the entrance: if the second of three is skipped, the
            // third starts after 0.625 s, not 0.75 s.
            continue;
        }
        Widget* panel = _root->find("PanelChoosePlace")->find(panelName);
        auto* place = engine::create<LobbyPlace>(this, panel);
        place->initValue(id, static_cast<LobbyPlace::State>(JsonHelper::getInt(city, "city_status")),
                         JsonHelper::getString(city, "city_name"), JsonHelper::getInt(city, "city_price", 1));
        // Called before the place joins the list, so the size is the number of places ahead of it,
        // 0 for the first.
        bringIn(*panel, _places.size());
        _places.emplace_back(place);
    }
    LobbyPlace::setListPlace(_places);
}

// Brings money and the ads flag without a whole profile, so _profileText keeps its last content.
void LobbyScene::onUserData(const JsonValue& answer) {
    ClientMoney::take(JsonHelper::getDouble(answer, "money"));
    UserData::getInstance()->setInterferingAdsEnable(JsonHelper::getBool(answer, "interfering_ads", true));
}

void LobbyScene::onChangeUserName(const JsonValue& answer) {
    // With any other result the stored name and the label stay as they are.
    if (JsonHelper::getInt(answer, "result") == kResultOk) {
        showName(answer);
    }
}

void LobbyScene::onChangeUserAvatar(const JsonValue& answer) {
    if (JsonHelper::getInt(answer, "result") == kResultOk) {
        showAvatar(answer);
    }
}

}  // namespace quav
