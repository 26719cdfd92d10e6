#pragma once

#include <functional>
#include <string>

#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/ClientMoney.h"

namespace quav {

/// Announces money received. Its claim button is the only way out.
class RewardPopup : public InterfacePopupBoard {
public:
    RewardPopup();
    bool init() override;

    void setContent(const std::string& message);
    /// The amount, as the claim button shows it.
    void setRewardContent(const std::string& amount);
    void setClaimRewardCallback(std::function<void()> callback) { _callback = std::move(callback); }
    /// For a reward that the screen below shows in its money only once it is claimed.
    void holdMoney() { _moneyHold = ClientMoney::hold(); }

private:
    void onGetRewardButtonClick();

    std::function<void()> _callback;
    ClientMoney::Hold _moneyHold;
};

}  // namespace quav
