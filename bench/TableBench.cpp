/*
 * Times one frame of a crowded table without drawing it: the game steps, then the stage is
 * rendered into a canvas that only collects batches and quads.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Canvas.h"
#include "engine/scene/Stage.h"
#include "support/game/CrowdedTable.h"
#include "support/game/TableGame.h"

namespace quav {
namespace {

void stepAndBatchCrowdedTable(benchmark::State& state) {
    constexpr std::size_t kMaxDrawCalls = 60;
    test::TableGame game;
    test::showCrowdedTable(game);
    engine::Canvas canvas;
    for ([[maybe_unused]] auto frame : state) {
        game.step();
        canvas.begin(engine::stage().visibleSize());
        engine::stage().render(canvas);
    }
    state.counters["drawCalls"] = static_cast<double>(canvas.drawList().batches.size());
    state.counters["quads"] = static_cast<double>(canvas.drawList().quads.size());
    // Checked once, after the timing, on what the canvas last held: 60 batches pass and 61 mark
    // the run as failed.
    if (canvas.drawList().batches.size() > kMaxDrawCalls) {
        state.SkipWithError("the table takes too many draw calls");
    }
}
BENCHMARK(stepAndBatchCrowdedTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quav
