package org.ostrel.cpp;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.Set;
import java.util.concurrent.FutureTask;
import org.ostrel.cpp.Ads.AdManager;

/** Runs the whole game from the shipped library. Arguments: the library and the baked assets. */
public class LibraryTest {
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Path profile = Files.createTempDirectory("quav-");
        try {
            play(arguments[1], profile);
            refuseBadProfile(arguments[1], profile.resolve("settings.db"));
        } finally {
            for (Path path : Files.walk(profile).sorted(Comparator.reverseOrder()).toList()) {
                Files.delete(path);
            }
        }
    }

    private static void play(String assets, Path profile) throws Exception {
        Calls.reportEverything();  // too early, which must be harmless

        FutureTask<Void> game = new FutureTask<>(() -> Game.run(assets, profile.toString()), null);
        Thread engine = new Thread(game);
        engine.setDaemon(true);
        engine.start();
        Calls.await("AppActivity.initAds[]");  // the lobby has opened
        AdManager.watchVideoCompleted(1);
        Calls.await("FirebaseAnalyticsController.logTotalWatchVideoNumber[1]");
        Game.quit();
        game.get();
        check(Calls.callers.equals(Set.of(engine)), "the host is called only on the thread that runs the game");

        Calls.reportEverything();  // too late
    }

    private static void refuseBadProfile(String assets, Path file) {
        check(Files.isRegularFile(file), "the game has saved its settings");
        try {
            Game.run(assets, file.toString());
            check(false, "a file is refused as a profile");
        } catch (IllegalStateException expected) {
            check(expected.getMessage().contains(file.toString()), "the refusal names the profile");
        }
    }

    private static void check(boolean holds, String claim) {
        if (!holds) {
            throw new AssertionError(claim);
        }
    }
}
