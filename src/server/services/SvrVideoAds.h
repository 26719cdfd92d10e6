#pragma once

namespace quav {

/// Counts the day's rewarded videos and prices them: each pays more than the one before.
class SvrVideoAds {
public:
    static void initWatchVideos();
    static int getWatchedVideoCount();
    static bool isReachVideoWatchPerDay();

    /// Counts one video for today.
    static void updateWatchVideoCount();
    /// Starts a new day.
    static void revewWatchVideoCount();
    /// Starts a new day if the count is not today's.
    static void resetWatchVideoBonus();

    /// What the video last counted pays.
    static double getWatchVideoBonus();
    /// What the next video would pay. Starts a new day first if one is due, as the video itself would.
    static double getNextWatchVideoBonus();
};

}  // namespace quav
