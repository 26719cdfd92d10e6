// What one step of a money count-up costs, short of drawing it.

#include <benchmark/benchmark.h>

#include "engine/text/Label.h"
#include "support/engine/HeadlessEngine.h"

namespace engine {
namespace {

void changeLabelText(benchmark::State& state) {
    const testing::HeadlessEngine headless;
    const Handle<Label> label = create<Label>("", "ui/fonts/money.fnt");
    for (auto _ : state) {
        label->setText(label->text() == "$2.450.000" ? "$2.451.375" : "$2.450.000");
    }
}

BENCHMARK(changeLabelText);

}  // namespace
}  // namespace engine
