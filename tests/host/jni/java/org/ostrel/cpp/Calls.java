package org.ostrel.cpp;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.ostrel.cpp.Ads.AdManager;

/** What the host classes of the tests share: the record of their calls, and the reports back to the game. */
public class Calls {
    public static final String TEXT = "Hạ bộ 🎴";

    private static final List<String> calls = new ArrayList<>();
    static volatile boolean throwing;
    static volatile Thread lastThread;

    /** Notes the calling method as "Class.method[arguments]". */
    public static synchronized void record(Object... arguments) {
        if (throwing) {
            throw new IllegalStateException("the host fails");
        }
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String owner = caller.getClassName().substring("org.ostrel.cpp.".length());
        calls.add(owner + "." + caller.getMethodName() + Arrays.toString(arguments));
        lastThread = Thread.currentThread();
    }

    static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    static void setThrowing(boolean value) { throwing = value; }
    static boolean isText(String text) { return TEXT.equals(text); }
    static String nothing() { return null; }
    static String halfAnEmoji() { return "a\ud83cb"; }
    static String echo(String text) { return text; }

    /** Makes all five reports from a thread of Java's own. */
    static void reportEverything() throws InterruptedException {
        Throwable[] failure = {null};
        Thread thread = new Thread(() -> {
            AdManager.interstitialHide(TEXT, true);
            AdManager.watchVideoCompleted(2);
            StoreService.completedAppReview();
            PlayGameService.onPlayGameServiceSignedIn();
            PlayGameService.onPlayGameServiceSignedOut();
        });
        thread.setUncaughtExceptionHandler((failed, error) -> failure[0] = error);
        thread.start();
        thread.join();
        if (failure[0] != null) {
            throw new AssertionError(failure[0]);
        }
    }

    /** Finds the native methods in the test program itself. */
    static void linkToProgram() { System.loadLibrary("quav_program"); }
}
