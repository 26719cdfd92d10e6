#pragma once

#include <string>
#include <vector>

// The two stored records of the video-reward ladder, read from their JSON texts.

namespace quav {

/// The amounts and waits for one range of levels.
struct VideoLadder {
    struct Prize {
        float ratio = 0;
        int money = 0;
    };

    int level = 0;
    int maxStep = 0;  ///< The number of paid steps, and so the number of the lottery step.
    std::vector<int> stepMoney;
    std::vector<Prize> prizes;  ///< The last is the one that the player is shown.
    int countDownSeconds = 0;
    int skippableStep = 0;  ///< From this step on a video skips the wait.
    int maxRound = 0;

    static VideoLadder parse(const std::string& json);

    /// Every step has an amount and the lottery a prize. Any other ladder is closed and pays nothing.
    bool isSound() const;
    /// The prize for a draw from 0 to 1; nothing when the ratios do not reach it.
    int prizeFor(float draw) const;
};

/// How far the user has climbed today.
struct VideoLadderProgress {
    bool enable = false;
    double availableAt = 0;
    int step = 0;
    int round = 0;  ///< Rounds completed.
    bool stepSkipped = false;
    double lastClaimedAt = 0;

    static VideoLadderProgress parse(const std::string& json);
    std::string toJson() const;
};

}  // namespace quav
