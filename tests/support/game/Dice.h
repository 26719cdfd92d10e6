#pragma once

#include <random>

namespace quav::test {

/// The player's own luck, kept apart from the game's random engine.
class Dice {
public:
    explicit Dice(unsigned seed) : _engine(seed) {}

    int below(std::size_t limit) { return static_cast<int>(_engine() % limit); }
    bool oneIn(int odds) { return below(odds) == 0; }
    /// In steps of a thousandth of the range.
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(below(1001)) / 1000;
    }

    /// Requires a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[below(std::size(list))];
    }

private:
    std::mt19937 _engine;
};

}  // namespace quav::test
