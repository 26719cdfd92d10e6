#pragma once

#include <functional>

#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// Thanks the player for a rating.
class RatingPopupThank : public InterfacePopupBoard {
public:
    enum class Type { LowRating, HighRating };

    bool init() override;

    void setType(Type type);
    /// Runs for the button only, not for the back key or a touch outside.
    virtual std::function<void()> getCallbackOK() const { return _callbackOK; }
    virtual void setCallbackOK(std::function<void()> callback) { _callbackOK = std::move(callback); }

private:
    void onOKButtonClick();

    std::function<void()> _callbackOK;
};

}  // namespace quav
