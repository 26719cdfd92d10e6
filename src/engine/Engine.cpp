/*
 * Owns the engine's parts, runs them one frame at a time and lets free functions reach them
 * through two file-level pointers. These are set in the constructor and cleared at the end of the
 * destructor. Accessors that return a reference need a living engine, while those that return a
 * pointer give null without one. Work and ornaments noted during frames pile up in Parts until
 * takeWork and takeOrnaments read and reset them.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/action/Scheduler.h"
#include "engine/audio/Audio.h"
#include "engine/base/Heap.h"
#include "engine/base/Random.h"
#include "engine/base/TaskQueue.h"
#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

struct Engine::Parts {
    explicit Parts(const EngineSetup& given)
        : setup(given),
          files(given.assetFolder, given.writableFolder),
          stage(given.frameSize),
          input(stage),
          tasks(given.wake) {}

    // Members are built in this order whatever the initialiser list says: setup comes first
    // because textures reads it, and stage comes before input, which is given it.
    EngineSetup setup;
    Files files;
    TextureCache textures{setup.loadOnWorker};
    SpriteFrameCache spriteFrames;
    GlyphAtlas glyphAtlas;
    Scheduler scheduler;
    Stage stage;
    Input input;
    TaskQueue tasks;
    bool workNoted = false;
    int ornamentsNoted = 0;
};

namespace {

Engine* currentEngine = nullptr;
Engine::Parts* currentParts = nullptr;

}  // namespace

Engine::Engine(const EngineSetup& setup) : _parts(std::make_unique<Parts>(setup)) {
    // Set only after Parts is complete, so constructors of the parts cannot use the accessors
    // below.
    currentEngine = this;
    currentParts = _parts.get();
    seedRandom(setup.seed);
    keepLargeBlocksOffHeap();
}

Engine::~Engine() {
    // Must run while the pointers are still set, since clearStage itself calls http(). The commit
    // follows, so settings changed during the teardown are kept.
    clearStage();
    settings().commit();
    currentEngine = nullptr;
    currentParts = nullptr;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

Engine& Engine::current() {
    return *currentEngine;
}

void Engine::step(double seconds) {
    if (!_paused) {
        Stage& stage = _parts->stage;
        // Found before the scheduler runs, because the predicate passed to it asks the stage about
        // this cover.
        stage.findCover();
        _parts->scheduler.step(seconds, [&stage](const Node& node) { return stage.isBeneathCover(node); });
        // With |= the posted tasks run even when work is already noted; || would skip them.
        _parts->workNoted |= _parts->tasks.runPosted();
        const bool wasChangingScene = _parts->stage.isChangingScene();
        _parts->stage.step(seconds);
        releaseFrameObjects();
        // True only in the frame in which a scene change ends. Frame objects are released first,
        // so textures that only they held count as unused.
        if (wasChangingScene && !_parts->stage.isChangingScene()) {
            _parts->textures.freeUnused();
        }
        _parts->workNoted |= wasChangingScene || _parts->stage.isChangingScene();
    }
    settings().commit();
}

bool Engine::takeWork() {
    // Both are taken before the return, because || would stop at the first true value and leave
    // the other for the next call.
    const bool started = _parts->scheduler.takeWork();
    const bool uncovered = _parts->stage.takeCoverChange();
    return std::exchange(_parts->workNoted, false) || started || uncovered;
}

int Engine::takeOrnaments() {
    return _parts->scheduler.takeOrnaments() + std::exchange(_parts->ornamentsNoted, 0);
}

double Engine::secondsToNextChange() const {
    return _parts->scheduler.secondsToNextChange();
}

void Engine::clearStage() {
    _parts->stage.clear();
    _parts->input.cancelTouch();
    _parts->scheduler.clear();
    http().forgetRequests();
    _parts->textures.forgetRequests();
    _parts->tasks.clear();
    releaseFrameObjects();
}

void noteWork() {
    if (currentParts) {
        currentParts->workNoted = true;
    }
}

void noteOrnament() {
    if (currentParts) {
        ++currentParts->ornamentsNoted;
    }
}

Scheduler* Scheduler::current() {
    return currentParts ? &currentParts->scheduler : nullptr;
}

Stage& stage() {
    return currentParts->stage;
}

Input& input() {
    return currentParts->input;
}

Files& files() {
    return currentParts->files;
}

TextureCache& textures() {
    return currentParts->textures;
}

SpriteFrameCache& spriteFrames() {
    return currentParts->spriteFrames;
}

GlyphAtlas& glyphAtlas() {
    return currentParts->glyphAtlas;
}

Graphics* graphics() {
    return currentParts ? currentParts->setup.graphics : nullptr;
}

// Screen pixels for one unit of the stage, measured by height: a viewport 1440 high showing 720
// units gives 2. Without graphics the frame size stands in for the viewport.
float pixelsPerUnit() {
    const float height =
        graphics() ? static_cast<float>(graphics()->viewportSize().height) : stage().frameSize().height;
    return height / stage().visibleSize().height;
}

Settings& settings() {
    return currentParts->setup.settings;
}

Audio& audio() {
    return currentParts->setup.audio;
}

Http& http() {
    return currentParts->setup.http;
}

WallClock& wallClock() {
    return currentParts->setup.clock;
}

}  // namespace engine
