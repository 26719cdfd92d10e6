#include "host/runtime/Runtime.h"

#include <filesystem>
#include <random>
#include <thread>

#include "app/QuavApplication.h"
#include "bridge/Host.h"
#include "engine/audio/MixerAudio.h"
#include "engine/storage/Files.h"
#include "host/runtime/AmbientPace.h"
#include "host/runtime/FramePacer.h"
#include "host/runtime/RestWatch.h"

namespace quav {
namespace {

using Clock = FramePacer::Clock;
using Seconds = FramePacer::Seconds;

constexpr const char* kTitle = "Quav";
constexpr const char* kIcon = "desktop/icon.png";
// How often a screen at rest is looked at, unless the player does something.
constexpr double kRestingFrameSeconds = 0.1;
// How often a minimised game wakes, to try a failed commit again.
constexpr double kMinimisedWakeSeconds = 30;

// Passes the profile on, which stays untouched when there is nothing to play with.
const std::string& profileOfWholeGame(const RuntimeOptions& options) {
    if (!std::filesystem::is_directory(options.assetFolder)) {
        throw std::runtime_error("the game's assets are not in " + options.assetFolder);
    }
    return options.profileFolder;
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options)
    : _settings(profileOfWholeGame(options)), _application(std::make_unique<QuavApplication>()) {
    _window.emplace(engine::WindowOptions{.title = kTitle,
                                          .size = options.size,
                                          .attributes = _application->graphicsAttributes(),
                                          .fullscreen = options.fullscreen});
    _audio = std::make_unique<engine::MixerAudio>();
    _engine.emplace(engine::EngineSetup{.frameSize = _window->frameSize(),
                                        .assetFolder = options.assetFolder,
                                        .writableFolder = options.profileFolder,
                                        .seed = options.seed ? *options.seed : std::random_device()(),
                                        .clock = _clock,
                                        .settings = _settings,
                                        .audio = *_audio,
                                        .http = _http,
                                        .graphics = &_window->graphics(),
                                        .wake = [this] { _window->wake(); }});
    if (const auto icon = engine::Image::decode(engine::files().read(kIcon).value_or(""))) {
        _window->setIcon(*icon);
    }
}

Runtime::~Runtime() {
    tearDown();
}

void Runtime::run(Host& host) {
    setHost(&host);
    if (!_application->launch()) {
        throw std::runtime_error("the game did not start");
    }
    while (!shouldEnd()) {
        if (_window->isMinimised()) {
            waitWhileMinimised();
        } else {
            playWhileShown();
        }
    }
    tearDown();
    if (_settings.isFailing()) {
        throw std::runtime_error("the latest progress could not be saved");
    }
}

void Runtime::playWhileShown() {
    FramePacer pacer(Clock::now());
    RestWatch rest(Clock::now());
    AmbientPace pace(Clock::now());
    while (!shouldEnd() && !_window->isMinimised()) {
        const double seconds = pacer.beginFrame(Clock::now());
        const bool touched = _window->handleEvents();
        if (touched) {
            rest.notePlayer(Clock::now());
        }
        _engine->step(seconds);
        const bool changed = _window->draw();
        const Clock::time_point now = Clock::now();
        rest.noteFrame(now, changed);
        pace.noteFrame(now, _engine->takeWork() || touched);
        bool woken = false;
        if (rest.isResting(now)) {
            woken = _window->waitForEvent(kRestingFrameSeconds);
        } else {
            const Clock::time_point next =
                pace.nextFrame(pacer, now, _engine->frameInterval(), _engine->secondsToNextTimer());
            if (!pace.isSlow(now)) {
                std::this_thread::sleep_until(next);
            } else {
                woken = _window->waitForEvent(std::max(Seconds(next - Clock::now()).count(), 0.0));
            }
        }
        if (woken) {
            // The wait passes first, or what a click starts would begin part of the way through.
            _engine->step(pacer.beginFrame(Clock::now()));
        }
    }
}

void Runtime::waitWhileMinimised() {
    _application->enterBackground();
    _audio->suspend();
    while (!shouldEnd() && _window->isMinimised()) {
        _settings.commit();
        _window->waitForEvent(kMinimisedWakeSeconds);
        _window->handleEvents();
    }
    if (!shouldEnd()) {
        _audio->wake();
        _application->enterForeground();
    }
}

bool Runtime::shouldEnd() const {
    return _window->isCloseRequested() || _engine->isQuitRequested();
}

void Runtime::tearDown() {
    if (_engine) {
        _application.reset();
        _engine.reset();
        setHost(nullptr);
    }
}

}  // namespace quav
