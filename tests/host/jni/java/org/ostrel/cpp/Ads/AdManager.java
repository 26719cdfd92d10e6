package org.ostrel.cpp.Ads;

import org.ostrel.cpp.Calls;

public class AdManager {
    public static native void interstitialHide(String name, boolean closed);
    public static native void watchVideoCompleted(int source);

    static void callLoadAllAds() { Calls.record(); }
    static void call_FetchRewardedAds() { Calls.record(); }
    static boolean call_ShowRewardedAds(int a) { Calls.record(a); return true; }
    static boolean call_IsRewardedAdsAvailable() { Calls.record(); return true; }
    static boolean call_CanShowInterstitialAds() { Calls.record(); return true; }
    static void call_LoadInterstitialAds() { Calls.record(); }
    static void call_ShowInterstitialAds(boolean a, String b) { Calls.record(a, b); }
}
