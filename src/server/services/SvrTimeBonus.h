#pragma once

#include <string>

#include "common/JsonFwd.h"

namespace quav {

/// The video-reward ladder: timed steps and then a lottery, some rounds a day. From a certain step on, a
/// video skips the wait. With `checkDay`, an operation first restarts a ladder left from an earlier day.
class SvrTimeBonus {
public:
    /// The time at which a ladder that is closed for the day becomes available.
    static constexpr double kNever = -1;

    static bool isVideoRewardEnabled();

    /// Chooses the ladder for the user's level and starts at its foot.
    static void initVideoRewardDatas();
    static void checkAndResetVideoRewardDataOnNewDay(bool checkDay);
    /// The two stored JSON texts; VideoLadder.h reads them.
    static void getVideoRewardData(std::string& ladder, std::string& progress, bool checkDay);

    /// These move on and return the amount won, 0 when nothing is due. The caller pays it.
    static double claimVideoRewardBonus(bool& isLottery);
    static double claimVideoRewardNormalBonus();
    static double claimVideoRewardExtraBonus();
    /// Ends the wait if the step allows it; returns the progress text.
    static std::string skipVideoRewardStep();

    /// From when there is something to claim or to skip, or kNever.
    static double getCurrentVideoRewardAvailableAt(bool checkDay);
    /// The same as the day check would leave it, read without storing anything: the first epoch second of
    /// a claim, 0 for a wait that a video skips, or kNever.
    static double getVideoRewardFirstActionTime();
    static double getVideoRewardResetTime();
    static double getLastVideoRewardClaimedTime();
    /// A record without that time is given the current one.
    static double getLastVideoRewardClaimedTime(JsonDocument& progress);
};

}  // namespace quav
