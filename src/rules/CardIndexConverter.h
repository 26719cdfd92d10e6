#pragma once

#include "rules/CardValue.h"

namespace quav {

/// Brings card numbers that count past either end of the deck back into it.
class CardIndexConverter {
public:
    static constexpr CardValue convertServerIndexToClientIndex(int index) { return index % kDeckSize; }
    static constexpr CardValue convertClientIndexToServerIndex(int index) {
        return index < kNoCard ? index + kDeckSize : index;
    }
};

}  // namespace quav
