package org.ostrel.cpp;

public class StoreService {
    public static native void completedAppReview();

    static void showInAppReview(int a, String b) { Calls.record(a, b); }
}
