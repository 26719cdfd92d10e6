#pragma once

#include <utility>
#include <vector>

#include "common/RandomNumbers.h"

namespace quav {

/// Unlike std::shuffle, gives the same order for a seed with every standard library.
template <class T>
void shuffleInPlace(std::vector<T>& items) {
    const int last = static_cast<int>(items.size()) - 1;
    for (int position = 0; position < last; ++position) {
        const int offset = GameUtils::randomIntInRange(0, last - position);
        if (offset != 0) {
            std::swap(items[position], items[position + offset]);
        }
    }
}

}  // namespace quav
