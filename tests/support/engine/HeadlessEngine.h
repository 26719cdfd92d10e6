#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Settings.h"
#include "support/engine/TemporaryFolder.h"
#include "support/engine/TestDevices.h"

namespace engine::testing {

struct HeadlessOptions {
    Size frameSize{1280, 720};
    std::uint32_t seed = 1;
    /// By default the baked assets and a temporary profile.
    std::string assetFolder = {};
    std::string writableFolder = {};
    /// By default a store in memory, and no network.
    Settings* settings = nullptr;
    Http* http = nullptr;
    /// An offscreen window's, for real pixels.
    Graphics* graphics = nullptr;
    bool loadOnWorker = false;
};

/// The engine without a window: a stepped clock, a seed, a temporary profile and injected touches.
/// An asset that was asked for and is not there fails the process when this object goes, naming it.
class HeadlessEngine {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit HeadlessEngine(const HeadlessOptions& options = {});
    ~HeadlessEngine();

    /// A new engine on the same profile, clock and devices, as after quitting and starting again.
    void restart();

    /// One frame of that length; the calendar clock moves with it.
    void step(double seconds = kFrame);
    /// That much time in ordinary frames.
    void run(double seconds);
    /// Steps until the condition holds; false if it does not within the time limit.
    bool runUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// Puts a new empty scene on stage.
    Scene& showEmptyScene();

    /// Each of these ends with a frame. Points are in world space.
    void tap(Vec2 point);
    /// In the middle of the node's box.
    void tap(const Node& node);
    void drag(Vec2 from, Vec2 to, int frames = 10);
    void pressKey(Key key);

    /// For a test that expects missing assets: returns their names and forgives them.
    std::vector<std::string> takeMissingAssets();

    SteppedClock clock;
    RecordingAudio audio;

private:
    HeadlessOptions _options;
    TemporaryFolder _profile;
    Settings _memorySettings;
    Http _offline;
    std::vector<std::string> _missingAssets;
    std::optional<Engine> _engine;
};

}  // namespace engine::testing
