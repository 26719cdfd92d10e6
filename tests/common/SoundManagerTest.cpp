/*
 * Checks sound effects, the rotation of background tracks and the return of the music, by reading
 * what the game's `audio` was asked to play. Each test owns a fresh game through its fixture, so
 * the lists start empty.
 */
#include <gmock/gmock.h>

#include "common/SoundManager.h"
#include "common/UserData.h"
#include "support/game/HeadlessGame.h"
#include "ui/base/Interruptions.h"

namespace quav {
namespace {

class SoundManagerTest : public testing::Test, public test::HeadlessGame {};

TEST_F(SoundManagerTest, PlaysKnownEffectsWhileTheyAreSwitchedOn) {
    EXPECT_EQ(SoundManager::playSoundEffect(SoundEvent{33}), engine::kNoSound);
    SoundManager::playSoundEffectRandom({});
    // The choice between the two is random, but the expected list is fixed, so both events must
    // lead to the same file.
    SoundManager::playSoundEffectRandom({SoundEvent::UserNoMeld1, SoundEvent::UserNoMeld2});
    UserData::getInstance()->setSoundEffect(false);
    EXPECT_EQ(SoundManager::playSoundEffect(SoundEvent::ButtonClick), engine::kNoSound);

    EXPECT_THAT(audio.effects, testing::ElementsAre("sound/effect/vorl/quav_fold.mp3"));
}

TEST_F(SoundManagerTest, RotatesTracksWithoutRepeatingOrInterruptingOne) {
    SoundManager::getInstance()->playBackgroundMusicAuto();
    // While the first track is still playing, thirty seconds must not start another.
    run(30);
    ASSERT_EQ(audio.tracks.size(), 1);

    // From here on every track ends at once.
    for (int second = 0; second < 200; ++second) {
        audio.musicPlaying = false;
        step(1);
    }
    // One track from before and twenty from the 200 seconds: a new one starts about every ten
    // seconds, not as soon as the last has ended.
    EXPECT_EQ(audio.tracks.size(), 21);
    EXPECT_EQ(std::ranges::adjacent_find(audio.tracks), audio.tracks.end());

    SoundManager::getInstance()->stopBackgroundMusicAuto();
    run(30);
    EXPECT_FALSE(audio.musicPlaying);
}

TEST_F(SoundManagerTest, MusicComesBackOnlyOnceTheHostAllowsIt) {
    UserData* user = UserData::getInstance();
    user->setSoundBackground(false);
    user->setRestoreSoundBG(true);

    // The refusal comes first: it must leave the wish to restore set, so that the second pass can
    // still act on it.
    for (const bool allowed : {false, true}) {
        host.answer("willPlayBackgroundMusic", allowed);
        GameUtils::checkToRestoreSoundBackground();
        EXPECT_EQ(audio.musicPlaying, allowed);
        EXPECT_EQ(user->getSoundBackground(), allowed);
        EXPECT_EQ(user->getRestoreSoundBG(), !allowed);
    }
}

}  // namespace
}  // namespace quav
