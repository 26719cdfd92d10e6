// The search for the best arrangement against the plain procedure, on the same hands.

#include <benchmark/benchmark.h>

#include "rules/RuleCommon.h"
#include "support/game/RandomHands.h"

namespace quav::test {
namespace {

using Arrange = RuleResultInfo (*)(const CardList&, const CardList&);
using Deal = CardList (RandomHands::*)();

// Enough that the processor cannot learn the branches by heart.
constexpr std::size_t kHandCount = 4096;

void arrange(benchmark::State& state, Arrange findBest, Deal deal) {
    RandomHands source(1);
    std::vector<CardList> hands(kHandCount);
    std::ranges::generate(hands, [&] { return (source.*deal)(); });
    while (state.KeepRunningBatch(kHandCount)) {
        for (const CardList& hand : hands) {
            benchmark::DoNotOptimize(findBest(hand, {}));
        }
    }
}

BENCHMARK_CAPTURE(arrange, random_plain, RuleCommon::getResultInfoPlain, &RandomHands::any);
BENCHMARK_CAPTURE(arrange, random_getResultInfo, RuleCommon::getResultInfo, &RandomHands::any);
BENCHMARK_CAPTURE(arrange, dense_plain, RuleCommon::getResultInfoPlain, &RandomHands::dense);
BENCHMARK_CAPTURE(arrange, dense_getResultInfo, RuleCommon::getResultInfo, &RandomHands::dense);

}  // namespace
}  // namespace quav::test
