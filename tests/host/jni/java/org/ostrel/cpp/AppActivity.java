package org.ostrel.cpp;

public class AppActivity {
    static boolean checkInternet() { Calls.record(); return true; }
    static void showAlert(String a) { Calls.record(a); }
    static void openAppInStore() { Calls.record(); }
    static void openAnotherAppInStore(String a) { Calls.record(a); }
    static void openAnotherAppInStoreByLink(String a) { Calls.record(a); }
    static void initAds() { Calls.record(); }
    static void copyToClipboard(String a) { Calls.record(a); }
    static String getMyPackageName() { Calls.record(); return Calls.TEXT; }
    static boolean isPackageInstalled(String a) { Calls.record(a); return true; }
    static int getVersionCode() { Calls.record(); return -42; }
    static String getVersionName() { Calls.record(); return Calls.TEXT; }
    static void scheduleLocalNotification(String a) { Calls.record(a); }
    static void cancelAllLocalNotification() { Calls.record(); }
    static void cleanAllLocalNotification() { Calls.record(); }
    static void shareDataToMessenger(String a, String b) { Calls.record(a, b); }
    static void forceToRegisterAudioFocusListenner() { Calls.record(); }
    static boolean checkStartup() { Calls.record(); return true; }
    static boolean willPlayBackgroundMusic() { Calls.record(); return true; }
    static String getURLAppStore() { Calls.record(); return Calls.TEXT; }
    static String getURLAppStoreTracking(String a, String b) { Calls.record(a, b); return Calls.TEXT; }
}
