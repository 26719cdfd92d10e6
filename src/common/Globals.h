#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/MoneyTiers.h"

// What the screens and the simulated server share for the life of the process. Engine thread only.

namespace quav {

/// Below this a user cannot start a match at an ordinary table, and is offered free gold instead.
inline constexpr double kMinMoneyToPlay = 1000;

/// A named band of wealth, from `min` up to but not including `max`.
struct MoneyRangeDefine {
    static constexpr double kOpen = -1;

    std::string name;
    double min = kOpen;
    double max = kOpen;
};

/// The terms of the jackpot place.
struct JackpotRequire {
    bool enable = true;
    int consecutive = 2;  ///< Wins in a row that take the pot.
    double requireMoneyMinimum = 10'000'000;
    double giveJackpotMoney = 0;  ///< Fee per seat and match at the table last joined.
    BetTable tables;
};

inline constexpr float kDesignHeight = 640;

/// The glyphs of money texts: the ten digits, then the group separator.
inline constexpr std::array<const char*, 11> s_strNum{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "."};

extern std::string s_versionName;
extern int s_versionCode;
extern std::string s_localNotficationData;  ///< The plan handed to the host on going to the background.
extern float s_resolution_ratio;            ///< Screen width over height.
extern int s_showInterstitial;              ///< Matches between two interstitials.
extern int s_countShowInterstitial;
extern bool s_enableShowAds;
extern bool s_enableGameService;
extern bool s_enableSafeArea;
extern int s_watchVideoCount;       ///< In this run.
extern int s_totalWatchVideoCount;  ///< In all runs.
extern int s_startMatchCount;       ///< In this run.
extern int s_winNumber;
extern int s_loseNumber;
extern BetTable s_betRange;
extern JackpotRequire s_jackpotRequire;
extern std::vector<MoneyRangeDefine> s_moneyRangeName;

/// Gives every global its value at load again, so that one process can run several games.
void resetGlobals();

}  // namespace quav
