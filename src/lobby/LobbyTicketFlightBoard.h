#pragma once

#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/BetSelector.h"

namespace quav {

class LobbyScene;

/// The last step before a table: the user chooses a bet for the selected place, and joins.
class LobbyTicketFlightBoard : public InterfacePopupBoard {
public:
    bool init() override;

    /// `bet` stands until a bet on offer is selected; with none on offer, nothing is joined.
    /// `luckyPercent` is a fraction: 0.05 is 5 %.
    void initValue(CityType city, double bet, float luckyPercent);
    void changeLanguage(Language language) override;

    virtual LobbyScene* getLobbyScene() const { return _scene; }
    virtual void setLobbyScene(LobbyScene* scene) { _scene = scene; }
    virtual double getBet() const { return _selector.bet; }
    virtual void setBet(double bet) { _selector.bet = bet; }
    virtual CityType getCityType() const { return _selector.city; }
    virtual void setCityType(CityType city) { _selector.city = city; }
    virtual int get_rule() const { return _selector.rule; }
    virtual void set_rule(int rule) { _selector.rule = rule; }
    virtual float getluckyPercent() const { return _luckyPercent; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void join();
    void onTableTouch(engine::TouchPhase phase);
    void explainLuckyBonus();
    void onNotifyEvent();

    LobbyScene* _scene = nullptr;
    BetSelector _selector;
    float _luckyPercent = 0;
};

}  // namespace quav
