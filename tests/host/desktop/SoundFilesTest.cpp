/*
 * Decodes the game's sound files through SDL_mixer and holds their length, level and edges to
 * fixed limits. The free functions turn interleaved 16-bit samples into seconds, or into decibels
 * below full scale, where silence is minus infinity. The fixture opens the mixer on a dummy
 * device, and decoding needs that open mixer because it converts to its format. One test walks the
 * effects that SoundManager maps, the other the tracks that its rotation plays. Both assert the
 * length first, as the level functions need samples to work on.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include <gmock/gmock.h>

#include "common/SoundManager.h"
#include "engine/audio/MixerAudio.h"
#include "engine/storage/Files.h"
#include "support/game/HeadlessGame.h"

namespace quav {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Samples = std::span<const Sint16>;

// Both channels count, so 88200 interleaved samples make one second.
constexpr std::size_t kSamplesPerSecond = 44100 * 2;
constexpr double kFullScale = 32768;
constexpr int kAudible = 33;  // -60 dB

auto within(double least, double most) {
    return AllOf(Ge(least), Le(most));
}

double meanDb(Samples samples) {
    double energy = 0;
    for (const double sample : samples) {
        energy += sample * sample;
    }
    // Energy is a square, hence 10 and not 20: a mean of a hundredth of full scale squared gives
    // -20 dB.
    return 10 * std::log10(energy / samples.size() / (kFullScale * kFullScale));
}

double peakDb(Samples samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    // Negation promotes to int, so a least of -32768 becomes 32768, or 0 dB, and does not
    // overflow.
    return 20 * std::log10(std::max<int>(-least, most) / kFullScale);
}

// The level of the loudest tenth of a second.
double loudnessDb(Samples samples) {
    constexpr std::size_t kWindow = kSamplesPerSecond / 10;
    double most = -HUGE_VAL;
    // Windows of 8820 samples start every 2205, so a burst cut by one window lies more fully in
    // another. Fewer than 8820 samples give minus infinity.
    for (std::size_t start = 0; start + kWindow <= samples.size(); start += kWindow / 4) {
        most = std::max(most, meanDb(samples.subspan(start, kWindow)));
    }
    return most;
}

double seconds(std::size_t sampleCount) {
    return static_cast<double>(sampleCount) / kSamplesPerSecond;
}

double secondsUntilAudible(Samples samples) {
    const auto isAudible = [](int sample) { return std::abs(sample) >= kAudible; };
    // Without an audible sample this is the whole length.
    return seconds(std::ranges::find_if(samples, isAudible) - samples.begin());
}

// Measures the baked sounds as the real mixer decodes them.
class SoundFilesTest : public testing::Test, public test::HeadlessGame {
protected:
    SoundFilesTest() {
        // SDL reads the driver when audio opens, so this must precede the mixer.
        setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
        mixer.emplace();
    }

    // Empty when the file is missing or broken.
    static std::vector<Sint16> decode(const std::string& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(engine::files().locate(file).value_or("").c_str());
        if (!chunk) {
            return {};
        }
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        // Copied first, because freeing the chunk also frees its buffer.
        std::vector<Sint16> samples(first, first + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return samples;
    }

    // The tracks that the rotation asks for when each ends at once.
    std::set<std::string> tracks() {
        SoundManager::getInstance()->playBackgroundMusicAuto();
        for (int second = 0; second < 300; ++second) {
            audio.musicPlaying = false;
            step(1);
        }
        return {audio.tracks.begin(), audio.tracks.end()};
    }

    std::optional<engine::MixerAudio> mixer;
};

TEST_F(SoundFilesTest, EffectsAreShortPromptEvenAndUnclipped) {
    // The cards of a whole hand light up together, and every seat's score may arrive at once.
    const std::map<SoundEvent, int> kMostAtOnce = {{SoundEvent::HighlightMeld, 10},
                                                   {SoundEvent::ScoreBox, 4}};

    for (const auto& [event, file] : SoundManager::getInstance()->getMaps()) {
        SCOPED_TRACE(file);
        const std::vector<Sint16> samples = decode(file);
        ASSERT_THAT(seconds(samples.size()), within(0.1, 3));
        EXPECT_LT(secondsUntilAudible(samples), 0.01);
        EXPECT_LT(peakDb(Samples(samples).last(kSamplesPerSecond / 200)), -50) << "it ends with a click";

        const int copies = kMostAtOnce.contains(event) ? kMostAtOnce.at(event) : 1;
        // Equal copies in step add their amplitudes: ten add 20 dB, so a single highlight must
        // peak below -21 dB.
        EXPECT_LT(peakDb(samples) + 20 * std::log10(copies), -1);
        // A meld has at least three cards.
        const int fewest = event == SoundEvent::HighlightMeld ? 3 : 1;
        // Three copies add about 9.5 dB, so a single highlight may lie between about -36.5 and
        // -28.5 dB.
        EXPECT_THAT(loudnessDb(samples) + 20 * std::log10(fewest), within(-27, -19));
    }
}

TEST_F(SoundFilesTest, TracksLastAMinuteWithoutGapsAndStayBelowTheEffects) {
    const std::set<std::string> files = tracks();
    ASSERT_EQ(files.size(), 3);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::vector<Sint16> samples = decode(file);
        ASSERT_THAT(seconds(samples.size()), within(60, 180));
        EXPECT_THAT(meanDb(samples), within(-38, -32));
        EXPECT_LT(loudnessDb(samples), -26.5);
        EXPECT_LT(peakDb(samples), -10);

        // The last passage is left out, as it dies away.
        constexpr std::size_t kPassage = 4 * kSamplesPerSecond;
        // In a track of 63 seconds the last start is 52, as 56 + 8 exceeds 63, so the final 7
        // seconds go unchecked.
        for (std::size_t start = 0; start + 2 * kPassage <= samples.size(); start += kPassage) {
            EXPECT_GT(meanDb(Samples(samples).subspan(start, kPassage)), -46) << "at " << seconds(start);
        }

        mixer->playMusic(file, /*loop=*/false);
        EXPECT_TRUE(mixer->isMusicPlaying());
    }
}

}  // namespace
}  // namespace quav
