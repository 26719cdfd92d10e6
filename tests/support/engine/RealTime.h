#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/engine/HeadlessEngine.h"

// For tests that wait on another thread or process, which the stepped clock cannot hurry.

namespace engine::testing {

/// False if the condition still does not hold after a time that even a busy machine does not need.
inline bool waitUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(25);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// Meanwhile runs frames in which no game time passes.
inline bool stepUntil(HeadlessEngine& engine, const std::function<bool()>& condition) {
    return waitUntil([&] {
        engine.step(0);
        return condition();
    });
}

}  // namespace engine::testing
