/*
 * Plays generated sounds through SDL's dummy driver and listens to the mixed output. Since every
 * sample of a test sound has the same level, the level that comes out tells which sounds are
 * playing and at what gain. The mixer runs on its own thread, so the tests wait for a level to
 * appear instead of reading it once.
 */
#include <atomic>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/audio/MixerAudio.h"
#include "engine/storage/Files.h"
#include "support/engine/RealTime.h"

namespace engine::testing {
namespace {

// Low enough that two sounds at full gain add up to 16000 without being cut off at the 16-bit
// limit of 32767.
constexpr int kLevel = 8000;

// A WAV file in the mixer's own format, all of whose samples are kLevel.
std::string steadySound(double seconds) {
    constexpr unsigned kRate = 44100;
    // Two channels of two bytes each.
    constexpr unsigned kFrameBytes = 4;
    const unsigned bytes = static_cast<unsigned>(seconds * kRate) * kFrameBytes;
    // WAV numbers have their low byte first: 8000, or 0x1F40, is written as 0x40, 0x1F.
    const auto word = [](unsigned value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8)};
    };
    const auto doubleWord = [&](unsigned value) { return word(value) + word(value >> 16); };
    const std::string format = word(1) + word(2) + doubleWord(kRate) + doubleWord(kRate * kFrameBytes) +
                               word(kFrameBytes) + word(16);
    std::string chunks = "WAVEfmt " + doubleWord(format.size()) + format + "data" + doubleWord(bytes);
    for (unsigned written = 0; written < bytes; written += 2) {
        chunks += word(kLevel);
    }
    // The RIFF size counts what follows it, "WAVE" included, but not the eight bytes of its own
    // header.
    return "RIFF" + doubleWord(chunks.size()) + chunks;
}

class MixerAudioTest : public ::testing::Test {
protected:
    // The driver must be chosen before a MixerAudio opens the device. Setting it for each test
    // also undoes the "none" that one test leaves behind.
    MixerAudioTest() { setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1); }

    static std::string write(const std::string& name, const std::string& bytes) {
        std::string path = files().writablePath() + "/" + name;
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    // Whether what goes to the device comes to that level.
    bool hears(int level) {
        // No expected level is negative, so a sample left from an earlier call cannot pass for the
        // answer, not even when silence is awaited.
        _sample = -1;
        Mix_SetPostMix(
            [](void* sample, Uint8* stream, int) {
                *static_cast<std::atomic<int>*>(sample) = *reinterpret_cast<Sint16*>(stream);
            },
            &_sample);
        const bool heard = waitUntil([&] { return _sample == level; });
        Mix_SetPostMix(nullptr, nullptr);
        return heard;
    }

    // Declared before the sound, whose initializer already writes a file.
    HeadlessEngine engine;
    std::string sound = write("sound.wav", steadySound(0.2));

private:
    std::atomic<int> _sample;
};

TEST_F(MixerAudioTest, EffectsMixAtTheirGainsAndObeyTheirIds) {
    MixerAudio audio;
    const SoundId loud = audio.playEffect(sound, true, 1);
    const SoundId quiet = audio.playEffect(sound, true, 0.5f);
    // 8000 + 4000 = 12000. Pausing the loud sound then leaves 4000.
    EXPECT_TRUE(hears(kLevel * 3 / 2));
    audio.pauseEffect(loud);
    EXPECT_TRUE(hears(kLevel / 2));
    audio.resumeEffect(loud);
    audio.stopEffect(quiet);
    EXPECT_TRUE(hears(kLevel));

    // This takes over the stopped sound's channel, but not its id.
    audio.playEffect(sound, true, 1);
    audio.stopEffect(quiet);
    audio.setEffectsVolume(0.25f);
    // Two sounds at 8000 and a quarter of the volume give 4000. Had the old id stopped the new
    // sound, only 2000 would be heard.
    EXPECT_TRUE(hears(kLevel / 2));
    audio.unloadEffect(sound);
    EXPECT_TRUE(hears(0));
}

TEST_F(MixerAudioTest, MusicOutlastsASuspensionAndEndsByItself) {
    MixerAudio audio;
    audio.preloadEffect(sound);
    audio.playMusic(sound, true);
    EXPECT_TRUE(hears(kLevel));

    audio.pauseMusic();
    audio.suspend();
    // Suspending gives up the audio device altogether, so the music must be brought back after
    // waking. It was paused before, and has to stay so until resumeMusic().
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.wake();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    audio.playEffect(sound, true, 1);
    EXPECT_TRUE(hears(2 * kLevel));

    audio.playMusic(sound, false);
    EXPECT_TRUE(waitUntil([&] { return !audio.isMusicPlaying(); }));
}

TEST_F(MixerAudioTest, MissingAndBrokenFilesAreNamedAndSkipped) {
    MixerAudio audio;
    const std::string broken = write("broken.mp3", "no sound at all");
    for (const std::string& file : {std::string("missing.mp3"), broken}) {
        EXPECT_EQ(audio.playEffect(file, false, 1), kNoSound);
        audio.playMusic(file, false);
        EXPECT_FALSE(audio.isMusicPlaying());
        // Each file is reported twice, once as an effect and once as music. The broken one exists
        // but cannot be decoded.
        EXPECT_THAT(engine.takeMissingAssets(), ::testing::ElementsAre(file, file));
    }
}

TEST_F(MixerAudioTest, IsSilentWithoutADevice) {
    // SDL has no driver of this name, so no device opens, and every call below must simply do
    // nothing.
    setenv("SDL_AUDIODRIVER", "none", /*overwrite=*/1);
    MixerAudio audio;
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.playEffect(sound, false, 1), kNoSound);
    audio.playMusic(sound, true);
    audio.pauseAllEffects();
    audio.suspend();
    audio.wake();
    EXPECT_FALSE(audio.isMusicPlaying());
}

}  // namespace
}  // namespace engine::testing
