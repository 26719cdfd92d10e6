/*
 * Fills a square with shelves from the top down, each from left to right; places are never given
 * back.
 */
#include "engine/text/ShelfPacker.h"

#include <algorithm>

namespace engine {

std::optional<ShelfPacker::Place> ShelfPacker::reserve(int width, int height) {
    constexpr int kHeightStep = 8;
    // Rounds up to a multiple of 8, so that similar heights share a shelf: 17 becomes 24.
    const int shelfHeight = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        return candidate.height == shelfHeight && candidate.filled + width <= _side;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        // Refusing changes nothing, so a smaller request may still succeed.
        if (width > _side || top + shelfHeight > _side) {
            return std::nullopt;
        }
        shelf = _shelves.insert(_shelves.end(), {top, shelfHeight, 0});
    }
    const Place place{shelf->filled, shelf->top};
    shelf->filled += width;
    return place;
}

}  // namespace engine
