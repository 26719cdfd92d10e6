package org.ostrel.cpp;

public class PlayGameService {
    public static native void onPlayGameServiceSignedIn();
    public static native void onPlayGameServiceSignedOut();

    static void submitLeaderBoardMoney(double a) { Calls.record(a); }
    static void submitLeaderBoardLevel(double a) { Calls.record(a); }
    static void showLeaderBoardBillionaireClub() { Calls.record(); }
    static void showLeaderBoardMillionaireClub() { Calls.record(); }
    static void showLeaderBoardLevel() { Calls.record(); }
    static void signinPlayGameService() { Calls.record(); }
    static void signoutPlayGameService() { Calls.record(); }
    static boolean isSignedIn() { Calls.record(); return true; }
    static boolean havePlayGameService() { Calls.record(); return true; }
}
