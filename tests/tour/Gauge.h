#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Window;
}

namespace quav::tour {

/// On the stage's overlay, it draws the frames of a stepped game and notes what they cost.
class Gauge final : public engine::Node {
public:
    Gauge(engine::Window& window, int drawEvery) : _window(window), _drawEvery(drawEvery) {}

    /// Prints a line about the frames since the last one, and about the memory now.
    void report(std::string_view stretch);
    static void printHeading();
    /// The most memory that has been resident, in MiB.
    static double peakMemory();

private:
    void onEnter() override { scheduleUpdate(); }
    void update(float) override;

    engine::Window& _window;
    int _drawEvery;
    int _frames = 0;
    /// Of the frames that differed from the one before, in milliseconds: the wall's time of each, and the
    /// processor's for all of them on all threads.
    std::vector<float> _wallTimes;
    double _processorTime = 0;
};

}  // namespace quav::tour
