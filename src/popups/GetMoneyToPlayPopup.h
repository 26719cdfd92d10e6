#pragma once

#include <optional>
#include <string>

#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/VideoButtons.h"

namespace quav {

/// The offer to a player who has run out of money: free gold, and either a video or the ladder of video
/// gifts. Every way out takes the free gold.
class GetMoneyToPlayPopup : public InterfacePopupBoard {
public:
    GetMoneyToPlayPopup();
    bool init() override;
    void changeLanguage(Language language) override;

    void setTextOfGetGold(const std::string& amount);
    void setEnableFreeGold(bool enable);
    void setTextOfViewAds(const std::string& amount);
    void setEnableViewAds(bool enable);
    /// Shows the ladder's gift in place of the video. It stirs from `availableAt` on (epoch seconds), and
    /// never if that is negative.
    void onVideoRewardEnable(bool enable, double availableAt);

private:
    void onGetGoldButtonClick();

    std::optional<VideoButtons> _videoButtons;
};

}  // namespace quav
