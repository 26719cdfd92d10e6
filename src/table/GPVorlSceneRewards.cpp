// The lobby's services as they reach the table: free gold, videos, ratings and reminders.

#include <algorithm>

#include "channel/MessageSender.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/Numbers.h"
#include "common/UserData.h"
#include "lobby/LobbyScene.h"
#include "popups/FreeGoldOffer.h"
#include "popups/VideoRewardsPopup.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/Reminders.h"
#include "ui/widgets/Rewards.h"

namespace quav {
namespace {

constexpr const char* kScreenName = "gameplay";
// A newcomer is not lured away from the table.
constexpr int kMatchesWithoutBadge = 5;
constexpr int kLocked = 0;

bool canAffordOneOf(const JsonValue& profile, const char* list, const char* status, const char* price) {
    return std::ranges::any_of(JsonHelper::getArray(profile, list), [=](const JsonValue& item) {
        return JsonHelper::getInt(item, status) == kLocked &&
               JsonHelper::getDouble(item, price) <= UserData::getInstance()->getMoney();
    });
}

bool somethingWaitsInLobby(const JsonValue& profile) {
    return canAffordOneOf(profile, "list_cities", "city_status", "city_price") ||
           canAffordOneOf(profile, "list_tables", "table_status", "table_price") ||
           LobbyScene::hasNewMail(
               JsonHelper::convertValueToString(JsonHelper::getValue(profile, "mailbox_list")));
}

}  // namespace

void GPVorlScene::handleUserProfile(const JsonDocument& answer) {
    _hud->showNotifyBack(s_startMatchCount > kMatchesWithoutBadge && somethingWaitsInLobby(answer));
}

// The seat follows the client's figure, once any hold has ended.
double GPVorlScene::receiveMoney(const JsonDocument& answer) {
    const double money = JsonHelper::getDouble(answer, "money");
    return money - ClientMoney::take(money);
}

void GPVorlScene::handleUserData(const JsonDocument& answer) {
    // An answer that only confirms the figures is passed over, as taking it would pass over a figure kept to
    // be taken later, such as the settlement's.
    const double money = JsonHelper::getDouble(answer, "money");
    if (money != UserData::getInstance()->getMoney() ||
        truncateTo<std::int64_t>(money) != _seats->getSlotInfo(kUserSlot)->getMoney()) {
        receiveMoney(answer);
    }
}

void GPVorlScene::handleGoldBonus(const JsonDocument& answer) {
    // Each video pays more than the one before, so the button takes the next price from this answer.
    _hud->onVideoAdsMoney(answer);
    recordVideoGold(kScreenName, receiveMoney(answer));
    updateOfferVideo(this, answer);
}

void GPVorlScene::handleSaviorGoldBonus(const JsonDocument& answer) {
    recordFreeGold(this, kScreenName, receiveMoney(answer));
    _forceContinue = true;
    MessageSender::requestOpenTicket(static_cast<int>(_city), _table);
}

void GPVorlScene::handleSaviorGoldBonusPopup(const JsonDocument& answer) {
    showFreeGoldOffer(this, answer);
}

void GPVorlScene::handleCheckRatingPopup(const JsonDocument& answer) {
    const bool ask = JsonHelper::getInt(answer, "result") > 0;
    _ratingState = ask ? JsonHelper::getInt(answer, "rating_state") : 0;
    _ratingCondition = ask ? JsonHelper::getString(answer, "rating_condition") : "";
}

void GPVorlScene::handleVideoRewardEnable(const JsonDocument& answer) {
    if (!updateOfferLadder(this, answer)) {
        _hud->updateLayoutRewards(answer);
    }
}

void GPVorlScene::handleVideoRewardInfo(const JsonDocument& answer) {
    VideoRewardsPopup* ladder = BoardManager::getInstance()->createVideoRewardsPopup();
    ladder->attach(this);
    ladder->setData(answer, true);
}

void GPVorlScene::onGetLocalNotificationData(const JsonDocument& answer) {
    storeReminders(answer);
}

}  // namespace quav
