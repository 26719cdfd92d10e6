#pragma once

#include <string>

#include "channel/AnswerResults.h"
#include "server/profile/CityType.h"
#include "server/profile/MoneyReason.h"

namespace quav {

/// What the user got for opening the lobby.
struct LogInBonus {
    LogInBonusKind kind = LogInBonusKind::None;
    double amount = 0;
    double nextAmount = 0;  ///< What tomorrow's daily bonus will be.
    int daysAway = 0;       ///< The absence that a welcome-back bonus rewards.
};

/// The server's stored record of the user. Every call goes to the settings store.
class SvrUserProfile {
public:
    static constexpr const char* kDefaultName = "Bạn";
    static constexpr const char* kDefaultAvatar = "BotAvatar/54.png";

    /// Within 0..kMaxMoney, whatever is stored.
    static double getMoney();
    /// The one way in which money changes: adds `delta`, stops at the bounds and logs the real change.
    static void setMoney(const std::string& reason, double delta);
    static void initUserMoney();

    static std::string getName();
    static void setName(const std::string& name);
    static std::string getAvatar();
    static void setAvatar(const std::string& path);
    /// Nothing is stored: the defaults apply until the user changes them.
    static void initUserName() {}
    static void initUserAvatar() {}

    /// Matches started. An unknown place counts nothing and has no seats.
    static void addMatchCount(CityType place, int matches);
    static int getMatchCount(CityType place);
    static int getTotalMatchCount();
    static int getNumberPlayer(CityType place);

    static int getCountWinMatchUser();
    static void setCountWinMatchUser(int count);
    static int getCountLoseMatchUser();
    static void setCountLoseMatchUser(int count);

    static int getVersionCode();
    static void setVersionCode(int code);
    static bool getInterferingAdsEnable();
    static void setInterferingAdsEnable(bool enable);

    /// Decides on the log-in bonus, pays it and records the time.
    static LogInBonus getLogInBonus();
    /// When that was last done; 0 for never.
    static double getLastLogInTime();

    /// Fills s_betRange.
    static void getBetData();
    /// Fills s_moneyRangeName.
    static void initMoneyRangeName();
    /// Renews the shop's catalogues from their data files.
    static void updateRawData();
};

}  // namespace quav
