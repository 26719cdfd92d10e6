#pragma once

#include <string>

#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// The whole text of one mail, which scrolls if it is long.
class MailboxContentPopup : public InterfacePopupBoard {
public:
    bool init() override;
    void initValue(const std::string& title, const std::string& content);
};

}  // namespace quav
