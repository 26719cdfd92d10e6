/*
 * Prints the whole tally before looking for a gap, so that a run which fails under expectAll still
 * shows its counts.
 */
#include "soak/Soak.h"

#include <algorithm>

#include <fmt/core.h>

namespace quav::soak {

void printTally(const Tally& tally, bool expectAll, unsigned seed) {
    for (const auto& [name, count] : tally) {
        fmt::print("{:<44}{:>8}\n", name, count);
    }
    // The first zero in the order of the names; later ones go unnamed.
    const auto gap = std::ranges::find(tally, 0, &Tally::value_type::second);
    if (expectAll && gap != tally.end()) {
        throw Fault(fmt::format("seed {}: \"{}\" never came up", seed, gap->first));
    }
}

}  // namespace quav::soak
