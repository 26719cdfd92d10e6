#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Audio;
class Graphics;
class Http;
class Settings;
class WallClock;

/// What the engine stands on. The devices belong to the caller and outlive the engine.
struct EngineSetup {
    /// The screen in pixels.
    Size frameSize;
    std::string assetFolder;
    std::string writableFolder;
    std::uint32_t seed = 0;
    WallClock& clock;
    Settings& settings;
    Audio& audio;
    Http& http;
    /// The window's; null to run without one.
    Graphics* graphics = nullptr;
    /// False loads pictures on the engine thread instead, which makes a run repeatable.
    bool loadOnWorker = true;
    /// Called on another thread when it hands the engine a task, so that a host waiting for events can end
    /// its wait. It must not post a task itself.
    std::function<void()> wake = {};
};

/// Owns the stage, the scheduler and the input, and runs them a frame at a time. There is one engine at a
/// time; while it exists, `stage()`, `input()`, `settings()`, `files()` and the like reach its parts.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static bool exists();
    static Engine& current();

    /// One frame, after its input and before its drawing: actions, updates, timers, tasks of other threads
    /// and the change of scene. Then the frame's objects are released and its settings committed.
    void step(double seconds);

    /// While paused, `step` only commits the settings, and its time does not count.
    void pause() { _paused = true; }
    void resume() { _paused = false; }

    /// Whether anything but ambient work has been done since the last call: a touch, an action that is not
    /// ambient and does more than wait, a task of another thread, a change of scene, a page over the whole
    /// screen that comes or goes, or whatever called `noteWork`. While nothing else is done, the host may
    /// draw less often. A timer's call counts only by what it starts.
    bool takeWork();
    /// How many ornaments have moved since the last call: ambient actions that ran or were started, and
    /// whatever called `noteOrnament`. With neither work nor ornaments the screen is still, and only a
    /// timer, a touch or a task changes it.
    int takeOrnaments();
    /// Until the first timer is due, or an action that waits goes on, counted from the start of the last
    /// step; infinite if there is none. A host that draws less often still wakes for it, so that each
    /// keeps its time.
    double secondsToNextChange() const;

    /// The time between frames that the host's loop aims for.
    double frameInterval() const { return _frameInterval; }
    void setFrameInterval(double seconds) { _frameInterval = seconds; }

    /// Asks the host's loop to end after this frame.
    void requestQuit() { _quitRequested = true; }
    bool isQuitRequested() const { return _quitRequested; }

    /// Takes down the scenes and whatever waits to run, while the game's singletons still exist.
    void clearStage();

    struct Parts;

private:
    std::unique_ptr<Parts> _parts;
    double _frameInterval = 1.0 / 60;
    bool _paused = false;
    bool _quitRequested = false;
};

/// Tells the engine that this frame does more than ambient work where no action shows it: a touch, a
/// message on its way, a list that glides, sparks that fly. Harmless without an engine.
void noteWork();
/// Tells the engine that an ornament moved this frame where no ambient action shows it, as ambient sparks
/// do. Harmless without an engine.
void noteOrnament();

}  // namespace engine
