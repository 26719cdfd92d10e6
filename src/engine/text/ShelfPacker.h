#pragma once

#include <optional>
#include <vector>

namespace engine {

/// Hands out places in a square, one at a time, on shelves of similar height. Pixels, y down.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int side) : _side(side) {}

    /// Nothing when there is no room left.
    std::optional<Place> reserve(int width, int height);
    int side() const { return _side; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    int _side;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
