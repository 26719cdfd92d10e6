/*
 * Times the way from launch to lobby and checks whether music plays on arrival.
 */
#include "lobby/LobbyFixture.h"

namespace quav::test {
namespace {

class SplashSceneTest : public LobbyFixture {
protected:
    // Measured on the game's own clock, so the result does not depend on how fast the test runs.
    double secondsToLobby() {
        const std::int64_t start = clock.microsecondsSinceEpoch();
        launch();
        EXPECT_TRUE(
            runUntil([] { return SceneManager::getInstance()->getCurrentSceneID() == SceneID::Lobby; }));
        return static_cast<double>(clock.microsecondsSinceEpoch() - start) / 1e6;
    }
};

TEST_F(SplashSceneTest, OpensTheLobbyWithMusicOnceTheHostIsReady) {
    EXPECT_NEAR(secondsToLobby(), 3, 0.2);
    EXPECT_TRUE(audio.musicPlaying);
    EXPECT_EQ(host.count("signinPlayGameService"), 0);
}

// Without an answer to checkStartup the splash gives up after 9 seconds instead of the usual 3.
TEST_F(SplashSceneTest, StopsWaitingForASilentHost) {
    host.remove("checkStartup");
    EXPECT_NEAR(secondsToLobby(), 9, 0.2);
}

// The host's answer at launch decides both the playing and the stored switch, in either direction.
TEST_F(SplashSceneTest, MusicGivesWayToOtherAudioAndComesBackAfterIt) {
    host.answer("willPlayBackgroundMusic", false);
    launchToLobby();
    EXPECT_FALSE(audio.musicPlaying);
    EXPECT_FALSE(UserData::getInstance()->getSoundBackground());

    host.answer("willPlayBackgroundMusic", true);
    relaunchToLobby();
    EXPECT_TRUE(audio.musicPlaying);
    EXPECT_TRUE(UserData::getInstance()->getSoundBackground());
}

}  // namespace
}  // namespace quav::test
