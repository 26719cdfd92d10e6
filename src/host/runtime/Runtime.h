#pragma once

#include <chrono>
#include <optional>

#include "engine/Engine.h"
#include "engine/base/WallClock.h"
#include "engine/net/CurlHttp.h"
#include "engine/render/Window.h"
#include "engine/storage/SqliteSettings.h"

namespace engine {
class Audio;
}

namespace quav {

class Host;

struct RuntimeOptions {
    std::string assetFolder;
    std::string profileFolder;
    engine::PixelSize size = engine::WindowOptions().size;
    bool fullscreen = false;
    /// Drawn at random if not given.
    std::optional<std::uint32_t> seed = std::nullopt;
};

/// The game on real devices: its profile, window, sound and network, and the loop that drives them.
class Runtime {
public:
    /// Throws std::runtime_error, with one line for the player.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    engine::Window& window() { return *_window; }
    engine::SqliteSettings& settings() { return _settings; }

    /// Launches the game, plays it until the window is closed or the player quits, and tears it down. Only
    /// once. Throws std::runtime_error if the last changes could not be saved.
    void run(Host& host);

private:
    void playWhileShown();
    /// Until then at the latest; false if nothing happened.
    bool waitForEvent(std::chrono::steady_clock::time_point until);
    void waitWhileMinimised();
    bool shouldEnd() const;
    void tearDown();

    engine::SqliteSettings _settings;
    std::optional<engine::Window> _window;
    std::unique_ptr<engine::Audio> _audio;
    engine::CurlHttp _http;
    engine::SystemClock _clock;
    std::optional<engine::Engine> _engine;
    std::unique_ptr<engine::Application> _application;
};

}  // namespace quav
