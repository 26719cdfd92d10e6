package org.ostrel.cpp;

public class Game {
    static native void run(String assetFolder, String profileFolder);
    static native void quit();
}
