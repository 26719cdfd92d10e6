#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/Text.h"
#include "ui/widgets/MoneyFollower.h"

namespace quav {

/// A label that shows the user's money and follows the client's figure while it is on stage (MoneyFollower):
/// it counts to each new amount from what it shows at that moment, in 100 steps over a second.
class MoneyCounter {
public:
    /// Each amount comes after `prefix`: "$" on the profile, nothing in the lobby.
    explicit MoneyCounter(engine::Text* label, std::string prefix = {});

    /// Runs before each count with the amounts that it runs between, to fit the label to them.
    void fitWith(std::function<void(engine::Text& label, double from, double to)> fit) {
        _fit = std::move(fit);
    }
    /// At once, without counting.
    void show(double amount);
    /// Leaves a count that is already heading for that amount alone, and an amount already shown.
    void countTo(double amount);
    /// Whatever is shown.
    void countFrom(double from, double to);
    /// From what it shows to where it was heading and that much further.
    void countBy(double amount);
    /// What the label shows now, in the middle of a count too.
    double shown() const;

private:
    engine::Handle<engine::Text> _label;
    std::string _prefix;
    std::function<void(engine::Text&, double, double)> _fit;
    double _to = 0;  ///< Where the last count ended or is heading.
    MoneyFollower _follower;
};

}  // namespace quav
