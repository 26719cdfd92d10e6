#pragma once

#include "ui/base/InterfacePopupBoard.h"

namespace quav {

/// Lets the player choose which of the host's leaderboards to see.
class LeaderboardPopup : public InterfacePopupBoard {
public:
    bool init() override;
    void changeLanguage(Language language) override;
};

}  // namespace quav
