package org.ostrel.cpp;

public class FirebaseRC {
    static String getString(String a, String b) { Calls.record(a, b); return Calls.TEXT; }
    static int getInteger(String a, int b) { Calls.record(a, b); return -42; }
    static double getDouble(String a, double b) { Calls.record(a, b); return 2.5; }
    static boolean getBoolean(String a, boolean b) { Calls.record(a, b); return true; }
    static long getLong(String a, long b) { Calls.record(a, b); return 1L << 40; }
}
