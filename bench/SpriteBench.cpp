/*
 * Times the engine on moving cards from one sheet, first without a window, where each frame is
 * only stepped and batched, then with an offscreen window that really draws. Both benchmarks fill
 * an empty scene through addMovingCards and step the engine before each frame, so the positions
 * keep changing. The first also checks its own result and fails when the cards split into several
 * batches.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/Stage.h"
#include "support/engine/BakedSheets.h"
#include "support/engine/HeadlessEngine.h"

namespace engine {
namespace {

// Cards of one sheet that swing for ever, all within the screen.
void addMovingCards(Scene& scene, int count) {
    constexpr int kColumns = 40;
    constexpr int kRows = 25;
    for (int index = 0; index < count; ++index) {
        auto* card =
            create<Sprite>(index % 2 == 0 ? "plist/ImageCard/front.png" : "plist/ImageCard/back1.png");
        // Index 45 lands in column 5 and row 15, at (200, 350). As 7 and 25 share no factor, 25
        // cards in a row use 25 different rows, and the places repeat after 200 cards.
        card->setPosition({static_cast<float>(80 + index % kColumns * 24),
                           static_cast<float>(80 + index * 7 % kRows * 18)});
        card->setScale(0.5f);
        card->setRotation(static_cast<float>(index));
        // The two moves cancel out, so a card stays near its place however long the benchmark
        // runs.
        card->run(forever(sequence(moveBy(0.5f, {30, 30}), moveBy(0.5f, {-30, -30}))));
        scene.addChild(card);
    }
}

void stepAndBatch1000Sprites(benchmark::State& state) {
    constexpr int kSprites = 1000;
    testing::HeadlessEngine engine;
    testing::loadBakedSheets();
    addMovingCards(engine.showEmptyScene(), kSprites);
    Canvas canvas;
    for ([[maybe_unused]] auto frame : state) {
        engine.step();
        canvas.begin(stage().visibleSize());
        stage().render(canvas);
    }
    state.counters["drawCalls"] = static_cast<double>(canvas.drawList().batches.size());
    // The quads are counted too, since a single batch that had lost some sprites would otherwise
    // pass.
    if (canvas.drawList().batches.size() != 1 || canvas.drawList().quads.size() != kSprites) {
        state.SkipWithError("the sprites are not all in one batch");
    }
}
BENCHMARK(stepAndBatch1000Sprites)->Unit(benchmark::kMillisecond);

void addBackdrop(Scene& scene, std::uint8_t alpha) {
    Image image(graphics()->viewportSize());
    std::fill_n(image.data(), image.width() * image.height(), Image::Pixel{0, alpha, 0, alpha});
    auto* backdrop = create<Sprite>(create<SpriteFrame>(create<Texture>(image)));
    backdrop->setAnchor({});
    backdrop->setSize(scene.size());
    scene.addChild(backdrop);
}

// About the pixels of a match: a floor, a blended table as large, and the whole pack.
void drawFullScreenAt720p(benchmark::State& state) {
    constexpr int kCards = 52;
    // The engine draws with this window's graphics, so the window is declared first and destroyed
    // last.
    Window window({.offscreen = true});
    testing::HeadlessEngine engine({.graphics = &window.graphics()});
    testing::loadBakedSheets();
    Scene& scene = engine.showEmptyScene();
    addBackdrop(scene, kOpaque);
    // One step below opaque is enough to make this layer blend with the one beneath.
    addBackdrop(scene, kOpaque - 1);
    addMovingCards(scene, kCards);
    // Capturing waits for the device, which an offscreen window's `draw` does not.
    window.capture();
    for ([[maybe_unused]] auto frame : state) {
        engine.step();
        window.capture();
    }
}
// Waiting for the device uses no processor time, so real time decides the number of iterations,
// while the processor time covers the threads of the whole process.
BENCHMARK(drawFullScreenAt720p)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace engine
