#include "common/MyActionsManager.h"

#include <algorithm>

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
    const auto showStart = [=] { label->setText(fmt::format("{}{:.0f}{}", prefix, from, suffix)); };
    const auto showStep = [=, count = 0]() mutable {
        const double value = from + ++count * ((to - from) / steps);
        if (to >= from ? value <= to : value >= to) {
            label->setText(prefix + GameUtils::MoneyFormat(value) + suffix);
        }
    };
    const auto showEnd = [=] { label->setText(GameUtils::MoneyFormat(to, prefix)); };

    const float stepSeconds = seconds / static_cast<float>(steps);
    return label->runInstead(
        sequence(call(showStart), repeat(steps, after(stepSeconds, showStep)), call(showEnd)), kCountUpTag);
}

}  // namespace quav
