#pragma once

#include <functional>
#include <string>

#include "ui/base/InterfacePopupBoard.h"

namespace quav {

enum class YesNoConfirmResult { Yes, No };

/// Asks a question. It never closes itself: its opener does, as a rule from inside the callback.
class YesNoConfirmPopup : public InterfacePopupBoard {
public:
    using Callback = std::function<void(YesNoConfirmResult)>;

    bool init() override;

    /// An empty second line is hidden, and the first takes its room.
    void setContent(const std::string& line1, const std::string& line2 = {});
    void setButtonLabel(const std::string& yes, const std::string& no);
    /// Of the panel; the popup itself always covers the screen.
    void setSize(float width, float height);
    engine::Size getSize() const { return _panel->size(); }
    /// The back key and a touch outside the panel answer No.
    void setCallback(Callback callback) { _callback = std::move(callback); }

protected:
    void dismiss() override { onNoButtonClick(); }

private:
    void onYesButtonClick() { answer(YesNoConfirmResult::Yes); }
    void onNoButtonClick() { answer(YesNoConfirmResult::No); }
    void answer(YesNoConfirmResult result);
    void arrangeLines();

    Callback _callback;
};

}  // namespace quav
