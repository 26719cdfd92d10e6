/*
 * Draws one in so many of the game's steps and times it, by the wall clock and by processor time.
 * A frame counts only if the window says that it drew. A report sorts and prints what has gathered
 * since the last one, then clears it.
 */
#include "tour/Gauge.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/render/Window.h"
#include "engine/storage/Files.h"

namespace quav::tour {
namespace {

constexpr const char* kColumns = "{:<22}{:>8}{:>10}{:>10}{:>10}{:>10}{:>10}\n";

double mebibytes(const std::string& field) {
    const std::string status = engine::readFile("/proc/self/status").value();
    // stod skips the blanks before the number and stops at the unit; 2048 kB gives 2 MiB.
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

std::string figure(double value) {
    return fmt::format("{:.1f}", value);
}

}  // namespace

void Gauge::update(float) {
    // With 3, steps 3, 6 and 9 are drawn, and window events are handled on those steps alone.
    if (++_frames % _drawEvery != 0) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    _window.handleEvents();
    if (_window.draw()) {
        _processorTime += 1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        const std::chrono::duration<float, std::milli> wall = std::chrono::steady_clock::now() - start;
        _wallTimes.push_back(wall.count());
    }
}

void Gauge::printHeading() {
    fmt::print(kColumns, "", "frames", "CPU ms", "median ms", "99 % ms", "MiB", "peak MiB");
}

void Gauge::report(std::string_view stretch) {
    std::ranges::sort(_wallTimes);
    const std::size_t count = _wallTimes.size();
    const auto percentile = [&](std::size_t percent) {
        // Needs sorted times and a percent below 100: of 200 frames, 99 picks index 198.
        return count ? _wallTimes[count * percent / 100] : 0;
    };
    fmt::print(kColumns, stretch, count, figure(count ? _processorTime / static_cast<double>(count) : 0),
               figure(percentile(50)), figure(percentile(99)), figure(mebibytes("VmRSS:")),
               figure(peakMemory()));
    std::fflush(stdout);
    _wallTimes.clear();
    _processorTime = 0;
}

double Gauge::peakMemory() {
    return mebibytes("VmHWM:");
}

}  // namespace quav::tour
