/*
 * Runs the engine frame by frame on injected devices. Time passes only through step(), which moves
 * the clock and then the engine by the same amount, and the input helpers send touches and keys
 * between such frames. Missing assets gather in one list across restarts, and whatever is left in
 * it at destruction ends the process.
 */
#include "support/engine/HeadlessEngine.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/base/MissingAssets.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

namespace engine::testing {

HeadlessEngine::HeadlessEngine(const HeadlessOptions& options) : _options(options) {
    setMissingAssetHandler([this](const std::string& name) { _missingAssets.push_back(name); });
    restart();
}

HeadlessEngine::~HeadlessEngine() {
    // The engine goes first, while the handler still records what its teardown asks for. The
    // handler captures this object, so it must be cleared before the object is gone.
    _engine.reset();
    setMissingAssetHandler(nullptr);
    for (const std::string& name : std::set(_missingAssets.begin(), _missingAssets.end())) {
        std::fprintf(stderr, "FAILED: missing or broken asset: %s\n", name.c_str());
    }
    if (!_missingAssets.empty()) {
        // _Exit flushes no streams and runs no static destructors, so buffered output has to be
        // written out here.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

void HeadlessEngine::restart() {
    // emplace destroys the previous engine before it builds the next. The seed grows each time:
    // starting from 1, the first restart gets 2.
    _engine.emplace(EngineSetup{
        .frameSize = _options.frameSize,
        .assetFolder = _options.assetFolder.empty() ? Files::bundledAssetFolder() : _options.assetFolder,
        .writableFolder = _options.writableFolder.empty() ? _profile.path() : _options.writableFolder,
        .seed = _options.seed++,
        .clock = clock,
        .settings = _options.settings ? *_options.settings : _memorySettings,
        .audio = audio,
        .http = _options.http ? *_options.http : _offline,
        .graphics = _options.graphics,
        .loadOnWorker = _options.loadOnWorker,
    });
}

void HeadlessEngine::step(double seconds) {
    clock.advance(seconds);
    _engine->step(seconds);
}

void HeadlessEngine::run(double seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames, and 0.005 s is none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        step();
    }
}

bool HeadlessEngine::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    // A condition that already holds costs no frame. With a limit of 0 one frame still runs, and
    // the condition is checked again after it.
    for (double elapsed = 0; !condition(); elapsed += kFrame) {
        if (elapsed > limitSeconds) {
            return false;
        }
        step();
    }
    return true;
}

Scene& HeadlessEngine::showEmptyScene() {
    stage().showScene(create<Scene>());
    step(0);
    return *stage().runningScene();
}

void HeadlessEngine::tap(Vec2 point) {
    input().touchDown(point);
    step();
    input().touchUp(point);
    step();
}

void HeadlessEngine::tap(const Node& node) {
    tap(node.worldBox().center());
}

// The press gets a frame of its own before the first move, and the last move lands on the end
// point. With the default 10 moves the drag takes 12 frames.
void HeadlessEngine::drag(Vec2 from, Vec2 to, int frames) {
    input().touchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        input().touchMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    step();
    input().touchUp(to);
    step();
}

void HeadlessEngine::pressKey(Key key) {
    input().pressKey(key);
    step();
}

// Leaves the list empty, so the destructor finds nothing to fail on.
std::vector<std::string> HeadlessEngine::takeMissingAssets() {
    return std::exchange(_missingAssets, {});
}

}  // namespace engine::testing
