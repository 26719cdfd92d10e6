#pragma once

#include <functional>

#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/ClientMoney.h"

namespace quav {

/// Presents the day's log-in bonus. Make it with engine::create, fill it, then `show` it.
class DailyBonusPopup : public InterfacePopupBoard {
public:
    using Callback = std::function<void(double money, double bonus)>;

    DailyBonusPopup();
    bool init() override;
    void changeLanguage(Language language) override;

    /// The callback gets `money` and `bonus` back, once, when the player receives the bonus.
    void setContent(double money, double bonus, double nextBonus, Callback callback);
    void show(engine::Node* parent);
    void hide();
    void checkAndEnableEventDecorLayer();

private:
    void onButtonTouch(engine::TouchPhase phase);
    void receive();

    double _money = 0;
    double _bonus = 0;
    Callback _callback;
    /// The lobby shows the bonus in its money only once it is received.
    ClientMoney::Hold _moneyHold;
};

}  // namespace quav
