#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Singleton.h"

namespace engine {
class Action;
class Text;
}  // namespace engine

namespace quav {

/// The tag of a count-up on its label: starting one cuts off the one before.
inline constexpr int kCountUpTag = 1244;

/// Makes a money label count from one amount to another.
class MyActionsManager : public Singleton<MyActionsManager> {
public:
    /// Runs the count on the label and returns it. The final text has the prefix but not the suffix.
    engine::Action* createActionMoneyChange(engine::Text* label, float seconds, int steps, double from,
                                            double to, const std::string& prefix = {},
                                            const std::string& suffix = {});
    /// The amount that the last count started on the label shows now; nothing once its action is gone.
    std::optional<double> amountShown(const engine::Text* label) const;

private:
    struct Count {
        double from;
        double to;
        int steps;
        int stepsShown = 0;

        double amount() const { return from + stepsShown * ((to - from) / steps); }
    };

    /// Each count's state, shared with its action: it lives as long as the action does.
    std::vector<std::pair<const engine::Text*, std::weak_ptr<Count>>> _counts;
};

}  // namespace quav
