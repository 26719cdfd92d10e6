/*
 * Passes analytics events to the host's analytics class, one tellHost call per method. The braced
 * list becomes a vector of HostValue, and the C++ type of each element picks its code in the JNI
 * signature, so the parameter types, the order of the list and the host's method have to change
 * together. Nothing comes back: without a host, or when it lacks the method, the event is dropped
 * silently. No state is kept here, so events reach the host in the order of the calls.
 */
#include "bridge/Firebase.h"

#include "bridge/HostMethod.h"

namespace quav {

using HostClass::kAnalytics;

// The float stays a float, which spells (Ljava/lang/String;F)V; a double here would ask the host
// for a method ending in D)V instead.
void Firebase::logGetMoneyDefault(const std::string& where, float money) {
    tellHost(kAnalytics, "logGetMoneyDefault", {where, money});
}

void Firebase::logGetMoneyWatchVideo(const std::string& where, int videosWatched, float money) {
    tellHost(kAnalytics, "logGetMoneyWatchVideo", {where, videosWatched, money});
}

void Firebase::logGetMoneyWelcomeBack(const std::string& where, int daysAway, float money) {
    tellHost(kAnalytics, "logGetMoneyWelcomeBack", {where, daysAway, money});
}

void Firebase::logClaimTimeBonus(int step, double money, bool skipped, int position) {
    tellHost(kAnalytics, "logClaimTimeBonus", {step, money, skipped, position});
}

void Firebase::logClaimMailboxReward(const std::string& mail, double money) {
    tellHost(kAnalytics, "logClaimMailboxReward", {mail, money});
}

void Firebase::logSpendMoney(const std::string& reason, double amount) {
    tellHost(kAnalytics, "logSpendMoney", {reason, amount});
}

void Firebase::logEarnMoney(const std::string& reason, double amount) {
    tellHost(kAnalytics, "logEarnMoney", {reason, amount});
}

void Firebase::logUnlockCity(const std::string& city, double moneyBefore) {
    tellHost(kAnalytics, "logUnlockCity", {city, moneyBefore});
}

void Firebase::logUnlockTable(const std::string& table, double moneyBefore) {
    tellHost(kAnalytics, "logUnlockTable", {table, moneyBefore});
}

// Spells (Ljava/lang/String;Ljava/lang/String;DDFFI)V. Neighbours of one type, such as money and
// bet, can be swapped without changing the signature, so only their order here keeps them apart.
void Firebase::logStartMatch(const std::string& city, const std::string& table, double money, double bet,
                             float betShare, float reserved, int matchesStarted) {
    tellHost(kAnalytics, "logStartMatch", {city, table, money, bet, betShare, reserved, matchesStarted});
}

void Firebase::logWinResult(int betsWon, const std::string& note, double change, double money, double bet,
                            const std::string& table, int matchesStarted) {
    tellHost(kAnalytics, "logWinResult", {betsWon, note, change, money, bet, table, matchesStarted});
}

// The argument types and their order match logWinResult, so the two calls differ in the method
// name alone.
void Firebase::logLoseResult(int betsWon, const std::string& note, double change, double money, double bet,
                             const std::string& table, int matchesStarted) {
    tellHost(kAnalytics, "logLoseResult", {betsWon, note, change, money, bet, table, matchesStarted});
}

void Firebase::logWinJackpot(const std::string& game, int seat, int round, double share, double bet) {
    tellHost(kAnalytics, "logWinJackpot", {game, seat, round, share, bet});
}

void Firebase::logContinueToPlay(double bet, float betShare) {
    tellHost(kAnalytics, "logContinueToPlay", {bet, betShare});
}

// The default empty list applies, and the signature is ()V.
void Firebase::logOpenTutorial() {
    tellHost(kAnalytics, "logOpenTutorial");
}

void Firebase::logNetwork(bool available) {
    tellHost(kAnalytics, "logNetwork", {available});
}

void Firebase::logOpenWatchVideo(const std::string& videoState) {
    tellHost(kAnalytics, "logOpenWatchVideo", {videoState});
}

// The braces make a list that holds one int, not a vector of that length, so the host gets (I)V.
void Firebase::logTotalWatchVideoNumber(int videosWatched) {
    tellHost(kAnalytics, "logTotalWatchVideoNumber", {videosWatched});
}

void Firebase::logShowFullAds() {
    tellHost(kAnalytics, "logShowFullAds");
}

void Firebase::logOpenApp(const std::string& app) {
    tellHost(kAnalytics, "logOpenApp", {app});
}

void Firebase::logGameCenterAction(const std::string& package, int status) {
    tellHost(kAnalytics, "logGameCenterAction", {package, status});
}

void Firebase::logOpenAppRating() {
    tellHost(kAnalytics, "logOpenAppRating");
}

void Firebase::logOpenRatingPopup(int state, const std::string& condition) {
    tellHost(kAnalytics, "logOpenRatingPopup", {state, condition});
}

void Firebase::logClickButtonRatingPopup(int state, const std::string& condition, int stars,
                                         const std::string& button, const std::string& popup) {
    tellHost(kAnalytics, "logClickButtonRatingPopup", {state, condition, stars, button, popup});
}

void Firebase::logClickStarPopup(int state, const std::string& condition, int stars) {
    tellHost(kAnalytics, "logClickStarPopup", {state, condition, stars});
}

// The level, wins and losses are three ints in a row, III in the signature, so their order carries
// the meaning.
void Firebase::logUserProperties(const std::string& version, const std::string& moneyRange, int level,
                                 int wins, int losses) {
    tellHost(kAnalytics, "logUserProperties", {version, moneyRange, level, wins, losses});
}

void Firebase::logChangeAvatar(const std::string& avatar) {
    tellHost(kAnalytics, "logChangeAvatar", {avatar});
}

}  // namespace quav
