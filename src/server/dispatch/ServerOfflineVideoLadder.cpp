/*
 * Reports the user's progress on a ladder of video rewards and moves it on. SvrTimeBonus supplies
 * the ladder and the progress as text, which is parsed here for the answers. A claim pays first
 * and then reports the state it leaves, using the same helper as the info request, while a skip
 * sends back just the step and the wait.
 */
#include <algorithm>

#include "channel/Message.h"
#include "channel/ServerManager.h"
#include "server/dispatch/ServerOffline.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrTimeBonus.h"
#include "server/services/VideoLadder.h"

namespace quav {
namespace {

void addLadderState(JsonObject& answer, bool checkDay) {
    std::string ladderText;
    std::string progressText;
    SvrTimeBonus::getVideoRewardData(ladderText, progressText, checkDay);
    const auto ladder = VideoLadder::parse(ladderText);
    const auto progress = VideoLadderProgress::parse(progressText);
    // The early return also keeps prizes.back() below from running on a ladder that failed the
    // check.
    if (!ladder.isSound()) {
        answer.add("enable", false);
        return;
    }
    // One amount per step, followed by the money of the last prize: steps of 10, 20 and 30 with a
    // last prize of 500 are sent as 10, 20, 30, 500.
    std::vector<double> amounts(ladder.stepMoney.begin(), ladder.stepMoney.end());
    amounts.push_back(ladder.prizes.back().money);
    // A negative availableAt is sent as a count_down of 0. The step equal to skippableStep can
    // already be skipped.
    answer.add("reward_level", ladder.level)
        .add("max_round", ladder.maxRound)
        .add("current_round", progress.round)
        .add("enable", progress.enable)
        .add("current_step", progress.step)
        .add("count_down", std::max(progress.availableAt, 0.0))
        .add("video_reward_reset_at", SvrTimeBonus::getVideoRewardResetTime())
        .add("skippable", progress.step >= ladder.skippableStep)
        .add("data", amounts);
}

}  // namespace

void ServerOffline::onRequestIsVideoRewardFunctionEnable() {
    const bool enabled = SvrTimeBonus::isVideoRewardEnabled();
    // While the function is off, the time is not looked up and kNever is sent instead.
    const double availableAt =
        enabled ? SvrTimeBonus::getCurrentVideoRewardAvailableAt(true) : SvrTimeBonus::kNever;
    sendToClient(makeMessage(MessageID::VideoRewardEnableAnswer)
                     .add("result", enabled)
                     .add("video_reward_available_at", availableAt));
}

void ServerOffline::onRequestVideoRewardInfo() {
    JsonObject answer = makeMessage(MessageID::VideoRewardInfoAnswer);
    addLadderState(answer, true);
    sendToClient(answer);
}

void ServerOffline::onRequestVideoRewardClaim(bool skipWaiting) {
    bool isLottery = false;
    // Fills in isLottery and returns the amount won. Zero or less means there was nothing to
    // claim, so the balance stays as it is and the answer holds only a false result.
    const double amount = SvrTimeBonus::claimVideoRewardBonus(isLottery);
    JsonObject answer = makeMessage(MessageID::VideoRewardClaimAnswer);
    if (amount > 0) {
        // Paid before the answer is filled, so that the money field includes the bonus.
        SvrUserProfile::setMoney(MoneyReason::kClaimVideoReward, amount);
        answer.add("is_skip_waiting_phase", skipWaiting)
            .add("result", true)
            .add("bonus_money", amount)
            .add("is_lottery", isLottery)
            .add("money", SvrUserProfile::getMoney());
        addLadderState(answer, false);
    } else {
        answer.add("result", false);
    }
    sendToClient(answer);
}

void ServerOffline::onRequestVideoRewardSkip() {
    // The skip returns the progress as text in the form that addLadderState parses too.
    const auto progress = VideoLadderProgress::parse(SvrTimeBonus::skipVideoRewardStep());
    sendToClient(makeMessage(MessageID::VideoRewardSkipAnswer)
                     .add("current_step", progress.step)
                     .add("count_down", std::max(progress.availableAt, 0.0)));
}

}  // namespace quav
