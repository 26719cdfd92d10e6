#pragma once

#include <functional>

#include "common/JsonFwd.h"
#include "engine/ui/Widget.h"
#include "ui/widgets/ClientMoney.h"

namespace quav {

enum class HourlyBonusState { Hidden = 0, Ready = 1, Waiting = 2 };

/// Drives an "hourlyButton" of the layouts: its count-down, the request on a click, and the reward's popup.
class HourlyBonusButton {
public:
    /// `onClaim` gets the client's figure, the claim taken into it unless a newer figure came meanwhile, when
    /// the reward's popup is accepted, for a screen that shows it at once; for another, the money's owner
    /// asks the server again.
    explicit HourlyBonusButton(engine::Widget* button, std::function<void(double money)> onClaim = {});
    ~HourlyBonusButton();
    HourlyBonusButton(const HourlyBonusButton&) = delete;
    HourlyBonusButton& operator=(const HourlyBonusButton&) = delete;

    /// Takes an HourlyBonusAnswer. A reward's popup opens over `scene`, which must own this object.
    void onAnswer(const JsonValue& answer, engine::Node* scene);
    void setState(HourlyBonusState state, double secondsLeft, double amount);
    void changeLanguage();

private:
    double secondsLeft() const;
    void showTime(double seconds);
    /// Whether the button stays in that state.
    bool tick(HourlyBonusState state, double amount);
    void slideOut();
    void claim(double money, ClientMoney::Stamp came);

    engine::Handle<engine::Widget> _button;
    std::function<void(double)> _onClaim;
    engine::Vec2 _hourlyButtonPosition;
    float _homeScale;
    double _hourlyNextTime = 0;  ///< Epoch seconds.
    double _hourlyFreeMoney = 0;
};

}  // namespace quav
