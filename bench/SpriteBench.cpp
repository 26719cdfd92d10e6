#include <benchmark/benchmark.h>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "support/engine/BakedSheets.h"
#include "support/engine/HeadlessEngine.h"

namespace engine {
namespace {

/// Cards of one sheet that swing for ever, all within the screen.
void addMovingCards(Scene& scene, int count) {
    constexpr int kColumns = 40;
    constexpr int kRows = 25;
    for (int index = 0; index < count; ++index) {
        auto* card =
            create<Sprite>(index % 2 == 0 ? "plist/ImageCard/front.png" : "plist/ImageCard/back1.png");
        card->setPosition({static_cast<float>(80 + index % kColumns * 24),
                           static_cast<float>(80 + index * 7 % kRows * 18)});
        card->setScale(0.5f);
        card->setRotation(static_cast<float>(index));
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
    if (canvas.drawList().batches.size() != 1 || canvas.drawList().quads.size() != kSprites) {
        state.SkipWithError("the sprites are not all in one batch");
    }
}
BENCHMARK(stepAndBatch1000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
