#pragma once

#include <functional>

#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/BetSelector.h"

namespace quav {

/// Between two matches: go on at a bet chosen here, or leave the table.
class ContinueToPlayConfirmPopup : public InterfacePopupBoard {
public:
    bool init() override;

    /// With `forceContinue` the popup cannot be dismissed.
    /// `bet` stands until a bet on offer is selected; with none on offer, nothing is joined.
    void initValue(CityType city, bool forceContinue, int bet);
    void setQuitCallback(std::function<void()> callback) { _onQuit = std::move(callback); }
    void setContinueCallback(std::function<void(double bet)> callback) { _onContinue = std::move(callback); }
    void changeLanguage(Language language) override;

    virtual int get_rule() const { return _selector.rule; }
    virtual void set_rule(int rule) { _selector.rule = rule; }

private:
    void continuePlaying();
    void quit();

    BetSelector _selector;
    std::function<void()> _onQuit;
    std::function<void(double)> _onContinue;
};

}  // namespace quav
