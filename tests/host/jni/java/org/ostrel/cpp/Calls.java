package org.ostrel.cpp;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import org.ostrel.cpp.Ads.AdManager;

/** What the host classes of the tests share: the record of their calls, and the reports back to the game. */
public class Calls {
    public static final String TEXT = "Hạ bộ 🎴";

    private static final long PATIENCE_MILLIS = 120_000;
    private static final List<String> calls = new ArrayList<>();
    static volatile boolean throwing;
    static final Set<Thread> callers = ConcurrentHashMap.newKeySet();

    /** Notes the calling method as "Class.method[arguments]". */
    public static synchronized void record(Object... arguments) {
        if (throwing) {
            throw new IllegalStateException("the host fails");
        }
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String owner = caller.getClassName().substring("org.ostrel.cpp.".length());
        calls.add(owner + "." + caller.getMethodName() + Arrays.toString(arguments));
        callers.add(Thread.currentThread());
        Calls.class.notifyAll();
    }

    static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** Waits until that call is in the record. */
    static synchronized void await(String call) throws InterruptedException {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLIS;
        while (!calls.contains(call)) {
            if (System.currentTimeMillis() > deadline) {
                throw new AssertionError("no " + call + " among " + calls);
            }
            Calls.class.wait(1000);
        }
    }

    static void load(String library) { System.load(library); }
    static void setThrowing(boolean value) { throwing = value; }
    static boolean isText(String text) { return TEXT.equals(text); }
    static String nothing() { return null; }
    static String halfAnEmoji() { return "a\ud83cb"; }
    static String echo(String text) { return text; }

    static void reportEverything() {
        AdManager.interstitialHide(TEXT, true);
        AdManager.watchVideoCompleted(2);
        StoreService.completedAppReview();
        PlayGameService.onPlayGameServiceSignedIn();
        PlayGameService.onPlayGameServiceSignedOut();
    }

    /** Does so from a thread of Java's own as soon as the game runs, and ends a game that never hears it. */
    static void reportOnceLaunched() {
        Thread thread = new Thread(() -> {
            try {
                await("DeviceInfo.getDeviceLanguageCountry[]");
                reportEverything();
                Thread.sleep(PATIENCE_MILLIS);
            } catch (InterruptedException error) {
                throw new AssertionError(error);
            } finally {
                Game.quit();
            }
        });
        thread.setDaemon(true);
        thread.start();
    }
}
