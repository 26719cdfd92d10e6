#pragma once

#include <limits>

namespace quav {

/// A whole, in percent.
inline constexpr int kPercent = 100;

/// Drops the fraction like a cast, but is defined for every double: what does not fit gives the nearest
/// limit, and NaN gives 0. For numbers that come from stored values, data files or remote texts.
template <class Integer>
constexpr Integer truncateTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<Integer>(value) : 0;
}

/// A sum that stops at the limits of int, for counters that are read back from storage.
constexpr int saturatingAdd(int a, int b) {
    return truncateTo<int>(static_cast<double>(a) + b);
}

}  // namespace quav
