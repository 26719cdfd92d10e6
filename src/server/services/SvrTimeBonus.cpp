/*
 * Runs a daily ladder of video rewards, kept in two stored records: the ladder chosen for the
 * user's level, and the progress on it. A claim loads both as a Climb, checks that the step is
 * due, stores the next step with its waiting time and returns the amount for the caller to credit.
 * The step at maxStep draws a lottery prize instead, ends the round and picks a new ladder.
 * Missing records or a new day start both afresh, and most entry points check for that before they
 * read.
 */
#include "server/services/SvrTimeBonus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bridge/RemoteConfig.h"
#include "common/Calendar.h"
#include "common/Globals.h"
#include "common/Numbers.h"
#include "common/RandomNumbers.h"
#include "common/SettingsCodec.h"
#include "engine/storage/Files.h"
#include "server/profile/SvrLevel.h"
#include "server/services/LevelGroups.h"
#include "server/services/VideoLadder.h"

namespace quav {
namespace {

using GameUtils::now;

constexpr const char* kLadderKey = "video_reward_data";
constexpr const char* kProgressKey = "video_reward_user_data";
constexpr const char* kLastClaimMember = "last_reward_claimed_at";

std::string storedText(const char* key) {
    return GameUtils::getStringForKeyUserDefault(key);
}

// A damaged record counts as none, or the ladder would stay shut for good.
bool hasStoredRecords() {
    const JsonDocument progress = JsonHelper::parseStringToJson(storedText(kProgressKey));
    // The ladder only has to be present here; whether it is usable is left to isSound when a claim
    // is judged.
    return !storedText(kLadderKey).empty() && progress.IsObject() && !progress.ObjectEmpty();
}

void store(const VideoLadderProgress& progress) {
    GameUtils::setStringForKeyUserDefault(kProgressKey, progress.toJson());
}

std::string ladderForLevel(int level) {
    const JsonDocument table = JsonHelper::parseStringToJson(
        RemoteConfig::getStringData("function_time_bonus_master_json", "video_reward_master_data.json"));
    if (JsonHelper::elements(table).empty()) {
        return engine::files().read("video_reward_data.json").value_or("");
    }
    // A level for which no group is found gets the first one. The table is not empty at this
    // point, so index 0 exists.
    const JsonValue* reached = findLevelGroup(table, level);
    return JsonHelper::convertValueToString(reached ? *reached : table[0]);
}

// Both stored records.
struct Climb {
    // These defaults read the stored records when a Climb is made without arguments.
    // climbAfterDayCheck passes both values instead, so nothing is read from the store there.
    VideoLadder ladder = VideoLadder::parse(storedText(kLadderKey));
    VideoLadderProgress progress = VideoLadderProgress::parse(storedText(kProgressKey));

    bool isDue() const { return ladder.isSound() && progress.enable && progress.availableAt <= now(); }
    // Skipping is allowed from skippableStep upwards: with 3, steps 3 and 4 can be skipped and
    // step 2 cannot.
    bool canSkip() const { return progress.step >= ladder.skippableStep; }

    // Starts the wait for `step`, unless the claim just made was yesterday's: then today's ladder begins.
    void moveOnTo(int step) {
        // Compares with the previous claim, so it must run before lastClaimedAt is overwritten. On
        // a new day the fresh records replace this climb, but its ladder stays in memory and the
        // caller still returns the reward from it.
        if (GameUtils::dayDiff(now(), progress.lastClaimedAt) > 0) {
            SvrTimeBonus::initVideoRewardDatas();
            return;
        }
        progress.step = step;
        progress.stepSkipped = false;
        progress.lastClaimedAt = now();
        // The caller must have settled enable before this. After the last round no wait is
        // started, and the time becomes kNever.
        progress.availableAt = progress.enable ? now() + ladder.countDownSeconds : SvrTimeBonus::kNever;
        store(progress);
    }
};

// Nothing when the records were missing; they are then made afresh.
std::optional<Climb> loadClimb() {
    if (hasStoredRecords()) {
        return Climb();
    }
    // The claim that finds no records only creates them and pays nothing.
    SvrTimeBonus::initVideoRewardDatas();
    return std::nullopt;
}

// The level counts at the moment of choosing, so a level gained during a round does not change
// that round's ladder.
void chooseLadder() {
    GameUtils::setStringForKeyUserDefault(kLadderKey, ladderForLevel(SvrLevel::getLevel()));
}

VideoLadderProgress freshProgress() {
    VideoLadderProgress progress =
        VideoLadderProgress::parse(engine::files().read("video_reward_user_data.json").value_or(""));
    // Set although nothing was claimed, so the day check counts from now and not from the date in
    // the bundled file, which would cause a reset each time.
    progress.lastClaimedAt = now();
    return progress;
}

bool needsReset(bool checkDay) {
    // Missing records are tested first, so the time of the last claim is read only from a usable
    // record.
    return !hasStoredRecords() ||
           (checkDay && GameUtils::dayDiff(now(), SvrTimeBonus::getLastVideoRewardClaimedTime()) > 0);
}

// The records as the day check would leave them, without storing anything.
Climb climbAfterDayCheck() {
    if (needsReset(true)) {
        return Climb{VideoLadder::parse(ladderForLevel(SvrLevel::getLevel())), freshProgress()};
    }
    return Climb();
}

double firstActionTime(const Climb& climb) {
    if (!climb.ladder.isSound() || climb.progress.round >= climb.ladder.maxRound) {
        return SvrTimeBonus::kNever;
    }
    // A step that can be skipped offers an action at once, hence 0, even while its wait is still
    // running.
    return climb.canSkip() ? 0 : std::max(climb.progress.availableAt, 0.0);
}

}  // namespace

bool SvrTimeBonus::isVideoRewardEnabled() {
    return RemoteConfig::getBoolean("function_time_bonus_enable", true) &&
           RemoteConfig::getInteger("function_time_bonus_version_code", 0) <= s_versionCode;
}

void SvrTimeBonus::initVideoRewardDatas() {
    chooseLadder();
    store(freshProgress());
}

void SvrTimeBonus::checkAndResetVideoRewardDataOnNewDay(bool checkDay) {
    if (needsReset(checkDay)) {
        initVideoRewardDatas();
    }
}

void SvrTimeBonus::getVideoRewardData(std::string& ladder, std::string& progress, bool checkDay) {
    checkAndResetVideoRewardDataOnNewDay(checkDay);
    ladder = storedText(kLadderKey);
    progress = storedText(kProgressKey);
}

double SvrTimeBonus::claimVideoRewardBonus(bool& isLottery) {
    const std::optional<Climb> climb = loadClimb();
    // Tells which kind of step was reached, not whether it paid: it is true at the last step even
    // when the wait is not over and the claim returns 0.
    isLottery = climb && climb->progress.step == climb->ladder.maxStep;
    if (!climb) {
        return 0;
    }
    return isLottery ? claimVideoRewardExtraBonus() : claimVideoRewardNormalBonus();
}

double SvrTimeBonus::claimVideoRewardNormalBonus() {
    std::optional<Climb> climb = loadClimb();
    if (!climb || !climb->isDue()) {
        return 0;
    }
    const int step = climb->progress.step;
    // Steps below maxStep index stepMoney, and maxStep itself is the lottery. With maxStep 5,
    // steps 0 to 4 pay here and step 5 is turned away.
    if (step < 0 || step >= climb->ladder.maxStep) {
        return 0;
    }
    // The step was copied above because this call changes the progress; the amount returned is
    // that of the step just finished.
    climb->moveOnTo(step + 1);
    return climb->ladder.stepMoney[step];
}

double SvrTimeBonus::claimVideoRewardExtraBonus() {
    std::optional<Climb> climb = loadClimb();
    if (!climb || !climb->isDue() || climb->progress.step != climb->ladder.maxStep) {
        return 0;
    }
    // Narrowing may round a draw up to 1, which even ratios that add up to 1 would miss.
    const auto draw = static_cast<float>(GameUtils::randomDoubleInRange(0, 1));
    const int prize = climb->ladder.prizeFor(std::min(draw, std::nextafter(1.0f, 0.0f)));

    climb->progress.round = saturatingAdd(climb->progress.round, 1);
    // Has to precede moveOnTo, which reads enable to set the next time. With maxRound 2, the first
    // prize leaves round 1 and enable true; the second leaves round 2 and enable false.
    climb->progress.enable = climb->progress.round < climb->ladder.maxRound;
    climb->moveOnTo(0);
    // The prize came from the old ladder; the next round uses the one for the level reached by
    // now.
    chooseLadder();
    return prize;
}

std::string SvrTimeBonus::skipVideoRewardStep() {
    if (std::optional<Climb> climb = loadClimb(); climb && climb->canSkip()) {
        // Skipping ends the wait and pays nothing: the step stays the same and becomes due, to be
        // claimed as usual. The stored progress is returned whether or not a skip took place.
        climb->progress.availableAt = now();
        climb->progress.stepSkipped = true;
        store(climb->progress);
    }
    return storedText(kProgressKey);
}

double SvrTimeBonus::getCurrentVideoRewardAvailableAt(bool checkDay) {
    checkAndResetVideoRewardDataOnNewDay(checkDay);
    const double at = firstActionTime(Climb());
    // A time that has passed, or is less than a second away, is given as now. A wait of 0.4
    // seconds becomes now, while one of 1 second is kept.
    return at == kNever || at - now() >= 1 ? at : now();
}

// Changes no stored record, unlike getCurrentVideoRewardAvailableAt, and may return 0 for an
// action that is open already.
double SvrTimeBonus::getVideoRewardFirstActionTime() {
    return firstActionTime(climbAfterDayCheck());
}

double SvrTimeBonus::getVideoRewardResetTime() {
    return static_cast<double>(GameUtils::getStartTimeOfNextDay(now()));
}

double SvrTimeBonus::getLastVideoRewardClaimedTime() {
    const std::string progress = storedText(kProgressKey);
    return progress.empty() ? 0 : VideoLadderProgress::parse(progress).lastClaimedAt;
}

double SvrTimeBonus::getLastVideoRewardClaimedTime(JsonDocument& progress) {
    // kNever serves as the mark for a missing time, so a record that holds kNever is treated the
    // same way.
    if (const double time = JsonHelper::getDouble(progress, kLastClaimMember, kNever); time != kNever) {
        return time;
    }
    if (progress.IsObject()) {
        // AddMember does not look for an existing name, so the old member goes first to avoid a
        // duplicate. StringRef does not copy the name, which is fine for a constant. Only the
        // given document changes, not the stored record.
        progress.EraseMember(kLastClaimMember);
        progress.AddMember(rapidjson::StringRef(kLastClaimMember), now(), progress.GetAllocator());
    }
    return now();
}

}  // namespace quav
