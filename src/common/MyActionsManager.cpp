#include "common/MyActionsManager.h"

#include <algorithm>
#include <memory>

#include <fmt/core.h>

#include "common/MoneyText.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"

namespace quav {

using namespace engine::actions;

Action* MyActionsManager::createActionMoneyChange(engine::Text* label, float seconds, int steps, double from,
                                                  double to, const std::string& prefix,
                                                  const std::string& suffix) {
    steps = std::max(steps, 1);
    const auto stepsShown = std::make_shared<int>(0);
    std::erase_if(_stepCounters,
                  [label](const auto& entry) { return entry.first == label || entry.second.expired(); });
    _stepCounters.emplace_back(label, stepsShown);

    const auto showStart = [=] { label->setText(fmt::format("{}{:.0f}{}", prefix, from, suffix)); };
    const auto showStep = [=] {
        const double value = from + ++*stepsShown * ((to - from) / steps);
        if (to >= from ? value <= to : value >= to) {
            label->setText(prefix + GameUtils::MoneyFormat(value) + suffix);
        }
    };
    const auto showEnd = [=] {
        label->setText(GameUtils::MoneyFormat(to, prefix));
        *stepsShown = 0;
    };

    const float stepSeconds = seconds / static_cast<float>(steps);
    return label->runInstead(
        sequence(call(showStart), repeat(steps, after(stepSeconds, showStep)), call(showEnd)), kCountUpTag);
}

int MyActionsManager::stepsShown(const engine::Text* label) const {
    for (const auto& [counting, stepsShown] : _stepCounters) {
        if (const std::shared_ptr<int> steps = stepsShown.lock(); counting == label && steps) {
            return *steps;
        }
    }
    return 0;
}

}  // namespace quav
