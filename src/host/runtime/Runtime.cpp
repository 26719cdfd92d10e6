/*
 * Builds the game's devices and engine, runs the frame loop and takes everything down in a fixed
 * order. While the window is shown, each pass handles events, steps the engine and draws, then
 * reports the cost to LoopPace, which decides how long to sleep and wait. While it is minimised,
 * the loop only saves and waits for events. The engine is handed the settings, sound, network,
 * clock and window, so these have to outlive it.
 */
#include "host/runtime/Runtime.h"

#include <ctime>
#include <filesystem>
#include <limits>
#include <random>
#include <thread>

#include "app/QuavApplication.h"
#include "bridge/Host.h"
#include "engine/audio/MixerAudio.h"
#include "engine/storage/Files.h"
#include "host/runtime/LoopPace.h"

namespace quav {
namespace {

using Clock = LoopPace::Clock;
using Seconds = LoopPace::Seconds;

constexpr const char* kTitle = "Quav";
constexpr const char* kIcon = "desktop/icon.png";
// How often a minimised game wakes, to try a failed commit again.
constexpr double kMinimisedWakeSeconds = 30;

// Passes the profile on, which stays untouched when there is nothing to play with.
const std::string& profileOfWholeGame(const RuntimeOptions& options) {
    // Runs while _settings is being initialised, so a missing asset folder throws before the
    // profile is opened.
    if (!std::filesystem::is_directory(options.assetFolder)) {
        throw std::runtime_error("the game's assets are not in " + options.assetFolder);
    }
    return options.profileFolder;
}

// CLOCK_PROCESS_CPUTIME_ID for all the process's threads, so that a renderer's own count; or
// CLOCK_THREAD_CPUTIME_ID for the calling thread's.
double processorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

// The application is made before the window, which needs its graphics attributes, and the engine
// comes last, as its setup takes the window, the sound and the members declared before it.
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
    // An icon that does not decode is passed over, and the game starts without it.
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
    // Asked after the teardown, so that a save which fails during it is reported too.
    if (_settings.isFailing()) {
        throw std::runtime_error("the latest progress could not be saved");
    }
}

// Makes a new LoopPace on each entry, so that the time spent minimised is not stepped as if it had
// been played.
void Runtime::playWhileShown() {
    LoopPace pace(Clock::now());
    double loopAfterFrame = processorSeconds(CLOCK_THREAD_CPUTIME_ID);
    while (!shouldEnd() && !_window->isMinimised()) {
        // Waking for a frame costs too; what other threads did meanwhile, a sound's for one, does not.
        const double waking = processorSeconds(CLOCK_THREAD_CPUTIME_ID) - loopAfterFrame;
        const double before = processorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double seconds = pace.beginFrame(Clock::now());
        const bool touched = _window->handleEvents();
        _engine->step(seconds);
        _window->draw();
        // takeWork stands before touched because || would otherwise skip the call after a touch.
        // The cost sets the pace of ornaments: a steady 1.35 ms a frame, over a share of 0.027,
        // gives 0.05 s between frames.
        pace.endFrame({.worked = _engine->takeWork() || touched,
                       .ornaments = _engine->takeOrnaments(),
                       .processorSeconds = processorSeconds(CLOCK_PROCESS_CPUTIME_ID) - before + waking});
        loopAfterFrame = processorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const LoopPace::Wait wait =
            pace.nextFrame(Clock::now(), _engine->frameInterval(), _engine->secondsToNextChange());
        // Events are not listened for until the earliest moment, which keeps a stream of them from
        // driving frames faster than the full rate.
        std::this_thread::sleep_until(wait.earliest);
        // If a click comes 0.4 s into the wait, those 0.4 s are stepped here, and the frame that
        // then handles the click steps next to nothing.
        if (waitForEvent(wait.latest)) {
            // The wait passes first, or what a click starts would begin part of the way through.
            _engine->step(pace.beginFrame(Clock::now()));
        }
    }
}

bool Runtime::waitForEvent(Clock::time_point until) {
    if (until == Clock::time_point::max()) {
        return _window->waitForEvent(std::numeric_limits<double>::infinity());
    }
    const double seconds = Seconds(until - Clock::now()).count();
    // After a working frame the earliest and latest moments are the same, so the sleep has used up
    // the time and this returns false at once; the next frame handles what came meanwhile.
    return seconds > 0 && _window->waitForEvent(seconds);
}

void Runtime::waitWhileMinimised() {
    _application->enterBackground();
    _audio->suspend();
    // Each pass commits first, then sleeps until an event or the wake interval, so a failed commit
    // is tried again without any input.
    while (!shouldEnd() && _window->isMinimised()) {
        _settings.commit();
        _window->waitForEvent(kMinimisedWakeSeconds);
        _window->handleEvents();
    }
    // When the game ends while minimised, sound and application are not woken, and run goes on to
    // the teardown.
    if (!shouldEnd()) {
        _audio->wake();
        _application->enterForeground();
    }
}

bool Runtime::shouldEnd() const {
    return _window->isCloseRequested() || _engine->isQuitRequested();
}

void Runtime::tearDown() {
    // The engine marks whether there is anything left to do: run tears down first, and the
    // destructor's second call then does nothing. The application goes before the engine, and the
    // host stays set until both are gone.
    if (_engine) {
        _application.reset();
        _engine.reset();
        setHost(nullptr);
    }
}

}  // namespace quav
