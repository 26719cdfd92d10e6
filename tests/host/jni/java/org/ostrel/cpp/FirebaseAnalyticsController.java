package org.ostrel.cpp;

public class FirebaseAnalyticsController {
    static void logGetMoneyDefault(String a, float b) { Calls.record(a, b); }
    static void logGetMoneyWatchVideo(String a, int b, float c) {
        Calls.record(a, b, c);
    }
    static void logGetMoneyWelcomeBack(String a, int b, float c) {
        Calls.record(a, b, c);
    }
    static void logOpenAppRating() { Calls.record(); }
    static void logOpenWatchVideo(String a) { Calls.record(a); }
    static void logOpenTutorial() { Calls.record(); }
    static void logContinueToPlay(double a, float b) { Calls.record(a, b); }
    static void logUnlockCity(String a, double b) { Calls.record(a, b); }
    static void logUnlockTable(String a, double b) { Calls.record(a, b); }
    static void logStartMatch(String a, String b, double c, double d, float e, float f, int g) {
        Calls.record(a, b, c, d, e, f, g);
    }
    static void logUserProperties(String a, String b, int c, int d, int e) {
        Calls.record(a, b, c, d, e);
    }
    static void logWinResult(int a, String b, double c, double d, double e, String f, int g) {
        Calls.record(a, b, c, d, e, f, g);
    }
    static void logLoseResult(int a, String b, double c, double d, double e, String f, int g) {
        Calls.record(a, b, c, d, e, f, g);
    }
    static void logTotalWatchVideoNumber(int a) { Calls.record(a); }
    static void logShowFullAds() { Calls.record(); }
    static void logOpenApp(String a) { Calls.record(a); }
    static void logOpenRatingPopup(int a, String b) { Calls.record(a, b); }
    static void logClickButtonRatingPopup(int a, String b, int c, String d, String e) {
        Calls.record(a, b, c, d, e);
    }
    static void logClickStarPopup(int a, String b, int c) {
        Calls.record(a, b, c);
    }
    static void logGameCenterAction(String a, int b) { Calls.record(a, b); }
    static void logClaimTimeBonus(int a, double b, boolean c, int d) {
        Calls.record(a, b, c, d);
    }
    static void logClaimMailboxReward(String a, double b) { Calls.record(a, b); }
    static void logWinJackpot(String a, int b, int c, double d, double e) {
        Calls.record(a, b, c, d, e);
    }
    static void logChangeAvatar(String a) { Calls.record(a); }
    static void logSpendMoney(String a, double b) { Calls.record(a, b); }
    static void logEarnMoney(String a, double b) { Calls.record(a, b); }
    static void logNetwork(boolean a) { Calls.record(a); }
}
