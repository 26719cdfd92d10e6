/*
 * Turns the two stored texts of the ladder into structs, writes the progress back, and works out
 * what a lottery draw wins. Parsing does not reject a bad ladder but leaves that to isSound(),
 * which has to be asked before the step amounts are used.
 */
#include "server/services/VideoLadder.h"

#include <algorithm>

#include "common/JsonHelper.h"
#include "common/JsonObject.h"
#include "server/services/SvrTimeBonus.h"

namespace quav {
namespace {

// 0 for anything but a whole amount that fits an int.
int amountOf(const JsonValue& value) {
    return value.IsInt() ? value.GetInt() : 0;
}

}  // namespace

VideoLadder VideoLadder::parse(const std::string& json) {
    const JsonDocument entry = JsonHelper::parseStringToJson(json);
    VideoLadder ladder;
    ladder.level = JsonHelper::getInt(entry, "lv");
    ladder.maxStep = JsonHelper::getInt(entry, "max_step");
    ladder.countDownSeconds = std::max(JsonHelper::getInt(entry, "count_down_time"), 0);
    ladder.skippableStep = JsonHelper::getInt(entry, "skippable_step");
    ladder.maxRound = JsonHelper::getInt(entry, "max_round");
    for (const JsonValue& money : JsonHelper::getArray(entry, "reward_moneys")) {
        // A bad amount still takes its place as 0, so the later ones keep their step numbers and
        // isSound() can refuse the ladder.
        ladder.stepMoney.push_back(amountOf(money));
    }
    for (const JsonValue& prize : JsonHelper::getArray(entry, "bonus_reward_moneys")) {
        ladder.prizes.push_back({static_cast<float>(JsonHelper::getDouble(prize, "ratio")),
                                 amountOf(JsonHelper::getValue(prize, "money"))});
    }
    return ladder;
}

bool VideoLadder::isSound() const {
    // The size test has to precede all_of, which could otherwise run past the end of stepMoney.
    // Amounts beyond maxStep are not looked at.
    return maxStep >= 0 && maxStep <= std::ssize(stepMoney) && !prizes.empty() &&
           std::all_of(stepMoney.begin(), stepMoney.begin() + maxStep, [](int money) { return money > 0; });
}

int VideoLadder::prizeFor(float draw) const {
    float reached = 0;
    for (const Prize& prize : prizes) {
        // Each prize covers a stretch as wide as its ratio: with 0.5, 0.3 and 0.2, a draw of 0.6
        // passes the first total of 0.5 and wins the second prize, where the total is 0.8. The
        // strict comparison keeps a prize of ratio 0 from winning on a draw of 0.
        reached += prize.ratio;
        if (reached > draw) {
            return std::max(prize.money, 0);
        }
    }
    return 0;
}

VideoLadderProgress VideoLadderProgress::parse(const std::string& json) {
    // Not const, because looking up the claim time may add it to the record.
    JsonDocument record = JsonHelper::parseStringToJson(json);
    return {.enable = JsonHelper::getBool(record, "enable"),
            .availableAt = JsonHelper::getDouble(record, "available_at"),
            .step = JsonHelper::getInt(record, "current_step"),
            .round = JsonHelper::getInt(record, "current_round"),
            .stepSkipped = JsonHelper::getBool(record, "current_step_skipped"),
            .lastClaimedAt = SvrTimeBonus::getLastVideoRewardClaimedTime(record)};
}

std::string VideoLadderProgress::toJson() const {
    return JsonObject()
        .add("enable", enable)
        .add("available_at", availableAt)
        .add("current_step", step)
        .add("current_round", round)
        .add("current_step_skipped", stepSkipped)
        .add("last_reward_claimed_at", lastClaimedAt)
        .toString();
}

}  // namespace quav
