#include "bake/sound/Studio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

// What sox synthesises at, so that scores mix with its sounds as they are.
constexpr const char* kWorkingRate = "48000";
// The mixer's rate.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kFullScale = 32768;

// Loudness is the mean power of the loudest tenth of a second, about as long as the ear adds sound up.
constexpr std::size_t kWindowSamples = kRate * kChannels / 10;
constexpr double kCommonLoudnessDb = -22;

void runSox(const Workshop& workshop, Command arguments) {
    // The same noise every time, and no dither.
    arguments.insert(arguments.begin(), {"sox", "-R", "-D"});
    workshop.run(std::move(arguments));
}

void playScore(const Workshop& workshop, const std::string& score) {
    workshop.write("score.abc", score);
    workshop.run({"abc2midi", "score.abc", "-silent", "-o", "score.mid"});
    workshop.run({"fluidsynth", "-niq", "-f", "/dev/null", "--reverb=0", "--chorus=0", "--gain=0.4", "-r",
                  kWorkingRate, "-O", "s24", "-F", "score.wav", kSoundFont, "score.mid"});
}

double loudnessDb(const std::string& bytes) {
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    if (samples.empty()) {
        throw std::runtime_error("the sound is silent");
    }
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    const auto square = [&](std::size_t index) { return std::int64_t{samples[index]} * samples[index]; };
    std::int64_t energy = 0;
    std::int64_t most = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        energy += square(index) - (index < kWindowSamples ? 0 : square(index - kWindowSamples));
        most = std::max(most, energy);
    }
    return 10 * std::log10(static_cast<double>(most) / kWindowSamples / (kFullScale * kFullScale));
}

std::string master(const Workshop& workshop, double level) {
    // Brought near full scale first, so that the silence cut from its start is relative to its peak.
    runSox(workshop, {"out.wav", "-b", "16", "master.wav", "gain", "-n", "-3", "rate", std::to_string(kRate),
                      "channels", std::to_string(kChannels), "silence", "1", "1s", "0.1%"});
    runSox(workshop, {"master.wav", "master.raw"});
    const double gainDb = kCommonLoudnessDb + level - loudnessDb(workshop.read("master.raw"));
    const std::string scale = std::to_string(std::pow(10, gainDb / 20));
    workshop.run(
        {"lame", "--quiet", "--noreplaygain", "--scale", scale, "-V", "3", "master.wav", "master.mp3"});
    return workshop.read("master.mp3");
}

}  // namespace

std::string produceSound(const Recipe& recipe, const std::string& score) {
    const Workshop workshop;
    if (!score.empty()) {
        playScore(workshop, score);
    }
    for (const Command& arguments : recipe.runs) {
        runSox(workshop, arguments);
    }
    return master(workshop, recipe.level);
}

}  // namespace bake
