#pragma once

#include <string>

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
};

}  // namespace quav
