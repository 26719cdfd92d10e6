/*
 * Keeps the target of the latest count, so a figure handed over again in each frame starts nothing
 * new.
 */
#include "ui/widgets/MoneyCounter.h"

#include "common/MoneyText.h"
#include "common/MyActionsManager.h"

namespace quav {
namespace {

constexpr float kSeconds = 1;
constexpr int kSteps = 100;

}  // namespace

MoneyCounter::MoneyCounter(engine::Text* label, std::string prefix)
    : _label(label),
      _prefix(std::move(prefix)),
      _follower(*label, [this](double money) { countTo(money); }) {}

void MoneyCounter::show(double amount) {
    // A count still running would write over the text set here.
    _label->stopActions(kCountUpTag);
    _to = amount;
    _label->setText(GameUtils::MoneyFormat(amount, _prefix));
}

void MoneyCounter::countTo(double amount) {
    if (amount != _to) {
        countFrom(shown(), amount);
    }
}

void MoneyCounter::countFrom(double from, double to) {
    _to = to;
    if (_fit) {
        _fit(*_label, from, to);
    }
    MyActionsManager::getInstance()->createActionMoneyChange(_label.get(), kSeconds, kSteps, from, to,
                                                             _prefix);
}

void MoneyCounter::countBy(double amount) {
    // Showing 120 on the way to 200, a further 50 counts from 120 to 250.
    countFrom(shown(), _to + amount);
}

double MoneyCounter::shown() const {
    // With no count running, the label rests at its last target.
    if (!_label->hasAction(kCountUpTag)) {
        return _to;
    }
    return MyActionsManager::getInstance()->amountShown(_label.get()).value_or(_to);
}

}  // namespace quav
