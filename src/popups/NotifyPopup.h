#pragma once

#include <functional>
#include <string>

#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// A message with one button.
class NotifyPopup : public InterfacePopupBoard {
public:
    /// Opens one that only has to be read.
    static NotifyPopup* show(engine::Node* parent, const std::string& message);

    bool init() override;

    /// The callback runs however the notice is dismissed, just before it closes.
    void initValue(const std::string& message, std::function<void()> callback = {});
    void setButtonLable(const std::string& label);
    /// Of the panel; the popup itself always covers the screen.
    void setSize(float width, float height);
    /// For a tall notice: a title of its own, and a picture above the message.
    void setTopic(const std::string& title, const std::string& picture);

protected:
    void dismiss() override { onButtonClick(); }

private:
    void onButtonClick();

    std::function<void()> _callback;
};

}  // namespace quav
