#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/WallClock.h"

namespace engine::testing {

/// A calendar clock that moves only when told to.
class SteppedClock final : public WallClock {
public:
    /// 12:00 UTC on 15 June 2025.
    static constexpr std::int64_t kStart = 1'749'988'800;

    std::int64_t microsecondsSinceEpoch() const override { return std::llround(_nanoseconds / 1000.0L); }

    void set(std::int64_t epochSeconds) { _nanoseconds = epochSeconds * kNanosecondsPerSecond; }
    /// Negative to go back.
    void advance(double seconds) { _nanoseconds += std::llround(seconds * kNanosecondsPerSecond); }

private:
    static constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

    std::int64_t _nanoseconds = kStart * kNanosecondsPerSecond;
};

/// Notes what would be heard. Music plays until it is stopped or a test ends it.
class RecordingAudio final : public Audio {
public:
    SoundId playEffect(const std::string& file, bool, float) override {
        effects.push_back(file);
        return static_cast<SoundId>(effects.size());
    }
    void playMusic(const std::string& file, bool) override {
        tracks.push_back(file);
        musicPlaying = true;
    }
    void stopMusic() override { musicPlaying = false; }
    bool isMusicPlaying() const override { return musicPlaying; }

    std::vector<std::string> effects;
    std::vector<std::string> tracks;
    bool musicPlaying = false;
};

}  // namespace engine::testing
