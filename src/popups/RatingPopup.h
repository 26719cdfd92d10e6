#pragma once

#include <string>
#include <vector>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// Asks for one to five stars and submits them. An accepted rating is thanked for, and a high one also leads
/// to the store.
class RatingPopup : public InterfacePopupBoard {
public:
    RatingPopup();
    bool init() override;
    /// Always leaves with its own animation.
    void close(bool immediate) override;

    /// Both only label the analytics events. Set the state first: the condition logs the opening.
    virtual int getStateRating() const { return _stateRating; }
    virtual void setStateRating(int state) { _stateRating = state; }
    void setConditionOpen(const std::string& condition);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onStarImageViewClick(int stars);
    void onSubmitButtonClick();
    void onLaterButtonClick();
    void onServerResponse(MessageID id, const JsonDocument& answer);
    void onSubmitResponse(const JsonDocument& answer);
    void logButton(const std::string& button) const;

    void startAnimationStar();
    void stopAnimationStar();
    void closeWithAction(engine::Action* followUp);

    std::vector<engine::Handle<engine::Widget>> _stars;
    int _selectedStars = 0;
    int _stateRating = 0;
    std::string _conditionOpen;
    bool _starSweepRunning = false;
    bool _awaitingAnswer = false;
};

}  // namespace quav
