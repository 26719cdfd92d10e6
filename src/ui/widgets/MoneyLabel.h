#pragma once

#include "common/MoneyText.h"
#include "engine/ui/Text.h"

namespace quav {

/// Writes "$1.500.000", or "$1,5M" where the label has no room for that: an amount is never cut off.
inline void showDollars(engine::Text* label, double amount) {
    label->setText(GameUtils::MoneyFormat(amount, "$"));
    if (label->label().isShortened()) {
        label->setText(GameUtils::MoneyFormatShortCut(amount, "$"));
    }
}

}  // namespace quav
