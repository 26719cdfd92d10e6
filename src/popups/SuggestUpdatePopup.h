#pragma once

#include <string>

#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// Tells of a newer version and offers the way to the store.
class SuggestUpdatePopup : public InterfacePopupBoard {
public:
    bool init() override;
    void changeLanguage(Language language) override;

    /// Replaces the standard message until the language changes; an empty one does not.
    void initValue(const std::string& message);
};

}  // namespace quav
