#pragma once

#include "common/JsonFwd.h"

// What the server reports of a jackpot round.

namespace quav {

/// Where the round stands: sent after the fees are paid, and again after the match.
struct JackpotRoundInfo {
    static JackpotRoundInfo fromJson(const JsonValue& message);

    int round = 0;
    double pot = 0;
    int leader = -1;  ///< The slot that holds the streak.
    int streak = 0;
    bool streakGrew = false;
    bool streakBroken = false;  ///< By a draw.
};

/// One seat's claim of the pot; the money and level are those after it.
struct VorlJackpotInfo {
    static VorlJackpotInfo fromJson(const JsonValue& player);

    int slot = -1;
    int place = 0;
    double money = 0;
    int level = 0;
    int levelExp = 0;
    int nextLevelExp = 0;
};

}  // namespace quav
