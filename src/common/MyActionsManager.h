#pragma once

#include <memory>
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
    /// How many steps the count running on the label has shown; 0 when none runs.
    int stepsShown(const engine::Text* label) const;

private:
    /// The step counter of each count, shared with its action: it lives as long as the action does.
    std::vector<std::pair<const engine::Text*, std::weak_ptr<int>>> _stepCounters;
};

}  // namespace quav
