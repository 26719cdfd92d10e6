/*
 * Answers the requests about free money: the log-in and hourly bonuses, paid videos, and the gift
 * for a user who is nearly broke. A handler that pays changes the money first and then reads the
 * balance for its answer, so the client sees the new total. The video and gift handlers also raise
 * _getBonusGold, which outlives the request. A log-in sends the hourly state, its own answer and,
 * when money is short, the list of offers.
 */
#include <array>

#include "channel/AnswerResults.h"
#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "common/Globals.h"
#include "server/dispatch/ServerOffline.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrHourlyBonus.h"
#include "server/services/SvrTimeBonus.h"
#include "server/services/SvrVideoAds.h"

namespace quav {
namespace {

// What a user who has too little to play may take for nothing.
constexpr int kFreeGold = 10'000;

// A template, so that each offer's amount is written in its own number type.
template <class Money>
JsonObject describeOffer(SaviorType type, Money money) {
    return JsonObject().add("savior_status", 1).add("free_money", money).add("savior_type", type);
}

}  // namespace

void ServerOffline::onLogInBonusMoney() {
    sendHourlyBonusData(kResultNone);
    // Fetched before the answer reads the balance, so any change made by this call is in the
    // reported total.
    const LogInBonus bonus = SvrUserProfile::getLogInBonus();
    JsonObject answer = makeMessage(MessageID::LogInBonusAnswer)
                            .add("result", bonus.kind)
                            .add("money", SvrUserProfile::getMoney());
    const auto addAmounts = [&](auto amount, auto next, auto days) {
        answer.add("bonus_money", amount).add("next_bonus_money", next).add("welcome_back_day", days);
    };
    // Without a bonus the three are written as integers.
    if (bonus.kind == LogInBonusKind::None) {
        addAmounts(0, 0, 0);
    } else {
        addAmounts(bonus.amount, bonus.nextAmount, static_cast<double>(bonus.daysAway));
    }
    sendToClient(answer);
    onRequestSaviorPopup();
}

void ServerOffline::sendHourlyBonusData(int result) {
    // Read first: the very first reading starts the wait that the count-down reports.
    const double amount = SvrHourlyBonus::getCurrentHourlyBonus();
    sendToClient(makeMessage(MessageID::HourlyBonusAnswer)
                     .add("money", SvrUserProfile::getMoney())
                     .add("count_down_time", SvrHourlyBonus::getCurrentHourlyBonusCountDown())
                     .add("free_money", amount)
                     .add("result", result));
}

void ServerOffline::onRequestBonus() {
    // Yesterday's count neither sets today's price nor holds today's videos at the limit.
    SvrVideoAds::resetWatchVideoBonus();
    // Decided once, before the count goes up, and used again for the result. Asked again
    // afterwards, the day's last paid video could be answered with kResultNone.
    const bool pays = !SvrVideoAds::isReachVideoWatchPerDay();
    if (pays) {
        // The price depends on the count, so the order of these two calls decides which amount is
        // paid.
        SvrVideoAds::updateWatchVideoCount();
        SvrUserProfile::setMoney(MoneyReason::kVideoBonus, SvrVideoAds::getWatchVideoBonus());
        _getBonusGold = true;
    }
    sendToClient(makeMessage(MessageID::BonusMoneyWatchVideoAnswer)
                     .add("result", pays ? kResultOk : kResultNone)
                     .add("money", SvrUserProfile::getMoney())
                     .add("ads_money", SvrVideoAds::getNextWatchVideoBonus()));
}

void ServerOffline::onRequestSaviorBonus() {
    SvrUserProfile::setMoney(MoneyReason::kSaviorBonus, kFreeGold);
    _getBonusGold = true;
    sendToClient(makeMessage(MessageID::GoldBonusAnswer)
                     .add("result", kResultOk)
                     .add("money", SvrUserProfile::getMoney()));
}

void ServerOffline::onRequestSaviorPopup() {
    // Reached by its own request and after each log-in. A user with exactly kMinMoneyToPlay can
    // still play, and gets no message at all.
    if (SvrUserProfile::getMoney() >= kMinMoneyToPlay) {
        return;
    }
    const std::array<JsonObject, 2> offers{
        describeOffer(SaviorType::FreeGold, kFreeGold),
        describeOffer(SaviorType::Video, SvrVideoAds::getNextWatchVideoBonus())
            .add("video_reward_enable", SvrTimeBonus::isVideoRewardEnabled())
            .add("video_reward_available_at", SvrTimeBonus::getCurrentVideoRewardAvailableAt(true))};
    sendToClient(
        makeMessage(MessageID::ShowGoldBonusPopupAnswer).add("result", kResultOk).add("savior_list", offers));
}

// Only quotes the next video's bonus: nothing is counted or paid.
void ServerOffline::onVideoAdsMoney() {
    sendToClient(
        makeMessage(MessageID::VideoAdsMoneyAnswer).add("ads_money", SvrVideoAds::getNextWatchVideoBonus()));
}

}  // namespace quav
