/*
 * Samples node, registration and heap counts at named points and holds each against the lowest
 * value seen under the same name. A name's first sample sets its own baseline, so only a later one
 * can fail. The scene is part of the name, so the lobby and a table never share a baseline.
 */
#include "soak/monkey/LeakWatch.h"

#include <algorithm>

#include <fmt/core.h>
#include <malloc.h>

#include "channel/MessageHandler.h"
#include "common/NotificationManager.h"
#include "engine/scene/Stage.h"
#include "soak/Soak.h"

// Null unless a sanitizer has replaced the allocator.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace quav::soak {
namespace {

// Tables differ in their seats and in the cards that lie on them; lobbies in their decoration.
constexpr std::size_t kTableNodeSlack = 600;
constexpr std::size_t kLobbyNodeSlack = 50;
constexpr std::size_t kRegistrationSlack = 4;
// Caches of layouts, glyphs and pictures fill as the monkey gets about.
constexpr std::size_t kSceneKibSlack = 2048;
constexpr std::size_t kTeardownKibSlack = 256;

std::size_t heapKib() {
    constexpr std::size_t kKib = 1024;
    if (__sanitizer_get_current_allocated_bytes) {
        return __sanitizer_get_current_allocated_bytes() / kKib;
    }
    // uordblks leaves out the blocks that malloc maps straight from the system; hblkhd adds them,
    // so large buffers count too.
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / kKib;
}

std::size_t countNodes(const engine::Node& node) {
    std::size_t count = 1;
    for (const engine::Node* child : node.children()) {
        count += countNodes(*child);
    }
    return count;
}

}  // namespace

void LeakWatch::checkScene(const std::string& scene) {
    compare(scene + ", nodes", countNodes(*engine::stage().runningScene()),
            scene == "table" ? kTableNodeSlack : kLobbyNodeSlack);
    compare(scene + ", message handlers", MessageHandler::getInstance()->registrationCount(),
            kRegistrationSlack);
    compare(scene + ", observers", NotificationManager::getInstance()->registrationCount(),
            kRegistrationSlack);
    compare(scene + ", KiB of heap", heapKib(), kSceneKibSlack);
}

void LeakWatch::checkAfterTeardown() {
    compare("teardown, KiB of heap", heapKib(), kTeardownKibSlack);
}

void LeakWatch::compare(const std::string& what, std::size_t count, std::size_t slack) {
    std::size_t& lowest = _lowest.try_emplace(what, count).first->second;
    lowest = std::min(lowest, count);
    // Taken before the throw, and never below zero, since lowest has just been brought down to
    // count at most.
    _growth[what] = std::max(_growth[what], count - lowest);
    // With a lowest of 1000 nodes at a table, 1600 still passes and 1601 throws.
    if (count > lowest + slack) {
        throw Fault(fmt::format("a leak ({}): {}, up from {}", what, count, lowest));
    }
}

}  // namespace quav::soak
