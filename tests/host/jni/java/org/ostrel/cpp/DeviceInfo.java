package org.ostrel.cpp;

public class DeviceInfo {
    static String getDeviceLanguage() { Calls.record(); return Calls.TEXT; }
    static String getDeviceLanguageCountry() { Calls.record(); return Calls.TEXT; }
}
