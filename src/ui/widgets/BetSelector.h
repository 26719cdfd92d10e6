#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Slider.h"
#include "server/profile/CityType.h"

namespace quav {

/// Drives the "betSelector" of a layout: a slider with a stop for each bet that the user's money allows,
/// and a locked stop for the next tier. Its handlers point at it, so it lives as long as its popup.
class BetSelector {
public:
    struct Tier {
        static constexpr double kNone = -1;

        double threshold = kNone;
        std::vector<double> bets;
    };

    BetSelector() = default;
    BetSelector(const BetSelector&) = delete;
    BetSelector& operator=(const BetSelector&) = delete;

    /// Takes over the selector's widgets under `panel`. The handler hears of every selection.
    void bind(engine::Widget& panel, std::function<void(double bet)> onSelected = {});

    /// Makes the stops anew, and selects the stored bet or else a modest one.
    void updateBetRange();
    /// These two ignore an index that has no stop. The second only moves the highlight.
    void selectBetRange(int index);
    void updateBetMoney(int index);

    std::vector<double> getBetRange(double money) const;
    /// The first tier above that money with another top bet.
    Tier getBetRangeSoFar(double money) const;
    /// The nearest stop; of two, the right one.
    int getBetRangeFromPercent(float percent) const;
    bool offersBet() const { return stopCount() > 0; }
    /// While no bet is on offer, the least money that would offer one. Nothing while there are stops, or
    /// when no money would make any.
    std::optional<double> moneyForFirstBet() const;

    int rule = 0;
    CityType city = CityType::TwoSeats;
    /// The selected bet. With no bet on offer it stays as it was set.
    double bet = 0;

private:
    int stopCount() const { return static_cast<int>(_bets.size()); }
    float percentOf(int index) const;
    /// In the space of the slider's parent.
    engine::Vec2 positionAt(float percent) const;
    int defaultIndex() const;

    void updateBetRangeSoFar();
    void addPoint(int index);
    void moveIndicator();

    void sliderEvent(engine::SliderEvent event);
    void onSliderTouch(engine::TouchPhase phase);
    void onPointTapped(int index);
    void onNextTierTapped();

    std::function<void(double)> _onSelected;
    std::vector<double> _bets;
    std::vector<engine::Handle<engine::Widget>> _points;
    engine::Handle<engine::Widget> _pointTemplate;
    engine::Handle<engine::Slider> _slider;
    engine::Handle<engine::Widget> _indicator;
    engine::Handle<engine::Widget> _sliderPanel;
    engine::Handle<engine::Widget> _nextTierPanel;
    engine::Handle<engine::Widget> _nextTierPoint;
    engine::Size _fullSliderSize;
    /// The highlight clicks only when the user moves it.
    bool _sliderTouched = false;
};

}  // namespace quav
