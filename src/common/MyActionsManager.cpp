/*
 * Runs a label's count as an action that advances a shared Count step by step, while _counts keeps
 * a weak pointer to the same state. amountShown() works the amount out from that state and not
 * from the label's text. Starting a count drops the label's previous entry, so a lookup finds the
 * newest.
 */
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
    // Keeps the divisions by steps, below and in Count::amount(), from dividing by zero.
    steps = std::max(steps, 1);
    const auto count = std::make_shared<Count>(Count{.from = from, .to = to, .steps = steps});
    std::erase_if(_counts,
                  [label](const auto& entry) { return entry.first == label || entry.second.expired(); });
    _counts.emplace_back(label, count);

    const auto showStart = [=] { label->setText(fmt::format("{}{:.0f}{}", prefix, from, suffix)); };
    const auto showStep = [=] {
        ++count->stepsShown;
        // Rounding can carry the last step past the end. Such a value is not shown, and showEnd
        // writes the exact one.
        if (const double value = count->amount(); to >= from ? value <= to : value >= to) {
            label->setText(prefix + GameUtils::MoneyFormat(value) + suffix);
        }
    };
    const auto showEnd = [=] {
        label->setText(GameUtils::MoneyFormat(to, prefix));
        count->stepsShown = steps;
    };

    const float stepSeconds = seconds / static_cast<float>(steps);
    return label->runInstead(
        sequence(call(showStart), repeat(steps, after(stepSeconds, showStep)), call(showEnd)), kCountUpTag);
}

std::optional<double> MyActionsManager::amountShown(const engine::Text* label) const {
    for (const auto& [counting, state] : _counts) {
        // The label is only compared here, so an entry may outlast its label.
        if (const std::shared_ptr<Count> count = state.lock(); counting == label && count) {
            // clamp needs its bounds in order, and a count may also run down.
            return std::clamp(count->amount(), std::min(count->from, count->to),
                              std::max(count->from, count->to));
        }
    }
    return std::nullopt;
}

}  // namespace quav
