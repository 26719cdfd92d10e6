/*
 * Declares the analytics events as static methods, so a caller needs no object and there is no
 * state to set up first. The parameter types are part of the contract with the host: they are
 * turned into HostValue alternatives, from which the JNI signature of the call is spelled.
 * Changing an int to a double, or a float to a double, therefore changes which host method is
 * looked up. The constants at the end are pointers to the same methods, so a call through either
 * name does the same work.
 */
#pragma once

#include <string>

namespace quav {

/// The analytics events. Each is one call of the host's method of the same name, which shapes and sends it.
class Firebase {
public:
    // A question for callers: the log methods send without asking it, so another answer would hold
    // back only those callers that check it.
    static bool shouldLog() { return true; }

    // Money.
    static void logGetMoneyDefault(const std::string& where, float money);
    // A float holds whole numbers exactly only up to 16,777,216; an amount of 16,777,217 arrives
    // as 16,777,216. The events that take a double do not round at that size.
    static void logGetMoneyWatchVideo(const std::string& where, int videosWatched, float money);
    static void logGetMoneyWelcomeBack(const std::string& where, int daysAway, float money);
    static void logClaimTimeBonus(int step, double money, bool skipped, int position);
    static void logClaimMailboxReward(const std::string& mail, double money);
    static void logSpendMoney(const std::string& reason, double amount);
    static void logEarnMoney(const std::string& reason, double amount);
    static void logUnlockCity(const std::string& city, double moneyBefore);
    static void logUnlockTable(const std::string& table, double moneyBefore);

    // Matches.
    static void logStartMatch(const std::string& city, const std::string& table, double money, double bet,
                              float betShare, float reserved, int matchesStarted);
    // Has the same parameter types as logLoseResult, so the compiler accepts one in place of the
    // other; the caller's choice of method is what tells the host the outcome.
    static void logWinResult(int betsWon, const std::string& note, double change, double money, double bet,
                             const std::string& table, int matchesStarted);
    static void logLoseResult(int betsWon, const std::string& note, double change, double money, double bet,
                              const std::string& table, int matchesStarted);
    static void logWinJackpot(const std::string& game, int seat, int round, double share, double bet);
    static void logContinueToPlay(double bet, float betShare);
    static void logOpenTutorial();
    static void logNetwork(bool available);

    // Ads and other apps.
    static void logOpenWatchVideo(const std::string& videoState);
    static void logTotalWatchVideoNumber(int videosWatched);
    static void logShowFullAds();
    static void logOpenApp(const std::string& app);
    static void logGameCenterAction(const std::string& package, int status);

    // Rating.
    static void logOpenAppRating();
    static void logOpenRatingPopup(int state, const std::string& condition);
    // The state, condition and stars come in the same order as in logClickStarPopup, followed by
    // the two texts that only this event carries.
    static void logClickButtonRatingPopup(int state, const std::string& condition, int stars,
                                          const std::string& button, const std::string& popup);
    static void logClickStarPopup(int state, const std::string& condition, int stars);

    // The player.
    static void logUserProperties(const std::string& version, const std::string& moneyRange, int level,
                                  int wins, int losses);
    static void logChangeAvatar(const std::string& avatar);

    /// Every event also goes by a name with the prefix JNI_.
    static constexpr auto JNI_logGetMoneyDefault = &logGetMoneyDefault;
    // These are function pointer constants, called like the methods themselves. Taking the address
    // with auto works only while the method has a single overload; a second one would make the
    // initializer ambiguous. A default argument added to a method would not be available through
    // its pointer.
    static constexpr auto JNI_logGetMoneyWatchVideo = &logGetMoneyWatchVideo;
    static constexpr auto JNI_logGetMoneyWelcomeBack = &logGetMoneyWelcomeBack;
    static constexpr auto JNI_logClaimTimeBonus = &logClaimTimeBonus;
    static constexpr auto JNI_logClaimMailboxReward = &logClaimMailboxReward;
    static constexpr auto JNI_logSpendMoney = &logSpendMoney;
    static constexpr auto JNI_logEarnMoney = &logEarnMoney;
    static constexpr auto JNI_logUnlockCity = &logUnlockCity;
    static constexpr auto JNI_logUnlockTable = &logUnlockTable;
    static constexpr auto JNI_logStartMatch = &logStartMatch;
    static constexpr auto JNI_logWinResult = &logWinResult;
    static constexpr auto JNI_logLoseResult = &logLoseResult;
    static constexpr auto JNI_logWinJackpot = &logWinJackpot;
    static constexpr auto JNI_logContinueToPlay = &logContinueToPlay;
    static constexpr auto JNI_logOpenTutorial = &logOpenTutorial;
    static constexpr auto JNI_logNetwork = &logNetwork;
    static constexpr auto JNI_logOpenWatchVideo = &logOpenWatchVideo;
    static constexpr auto JNI_logTotalWatchVideoNumber = &logTotalWatchVideoNumber;
    static constexpr auto JNI_logShowFullAds = &logShowFullAds;
    static constexpr auto JNI_logOpenApp = &logOpenApp;
    static constexpr auto JNI_logGameCenterAction = &logGameCenterAction;
    static constexpr auto JNI_logOpenAppRating = &logOpenAppRating;
    static constexpr auto JNI_logOpenRatingPopup = &logOpenRatingPopup;
    static constexpr auto JNI_logClickButtonRatingPopup = &logClickButtonRatingPopup;
    static constexpr auto JNI_logClickStarPopup = &logClickStarPopup;
    static constexpr auto JNI_logUserProperties = &logUserProperties;
    static constexpr auto JNI_logChangeAvatar = &logChangeAvatar;
};

}  // namespace quav
