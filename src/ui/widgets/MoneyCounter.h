#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Text.h"

namespace quav {

/// A label that shows the user's money and counts to each new amount: from what it shows at that moment, in
/// 100 steps over a second.
class MoneyCounter {
public:
    explicit MoneyCounter(engine::Text* label);

    /// At once, without counting.
    void show(double amount);
    /// Leaves a count that is already heading for that amount alone, and an amount already shown.
    void countTo(double amount);
    /// Whatever is shown.
    void countFrom(double from, double to);
    /// What the label shows now, in the middle of a count too.
    double shown() const;
    engine::Text* label() const { return _label.get(); }

private:
    engine::Handle<engine::Text> _label;
    double _to = 0;  ///< Where the last count ended or is heading.
};

}  // namespace quav
