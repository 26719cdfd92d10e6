#pragma once

#include <map>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class Button;
}

namespace quav {

class VideoRewardsPopup;

/// One step of the video-reward ladder: its gift, its wait, and the buttons that skip the wait and claim.
class RewardItem : public engine::Widget {
public:
    /// `layout` is a clone of one of the popup's row templates, and becomes the row's child.
    static RewardItem* createRewardItem(VideoRewardsPopup* popup, engine::Widget* layout);

    RewardItem(VideoRewardsPopup* popup, engine::Widget* layout);

    /// Fills the row, once. `availableAt` is when the current step may be claimed.
    void setData(double amount, int index, int currentStep, double availableAt, bool skippableHere,
                 bool isLottery);

    /// A claim has been answered. An accepted one leaves the row without buttons.
    void onClaimAnswered(bool accepted);

private:
    enum class State { Claimed, Locked, Ready, SkippableWait, Wait };

    void showGift(int index, int currentStep);
    void showState(State state);
    void showClaimed();
    void showReady();
    /// Every second, from the clock, until the step may be claimed.
    void countDown(bool skippable);
    /// Whether the wait goes on.
    bool tick(bool skippable);
    void showTimeLeft(bool skippable);
    void readSecondsLeft();

    void onButtonClick(const engine::Button* sender);
    void offerSkip();

    /// By step; a later step keeps the picture of the template.
    static const std::map<int, std::string> _mapRewardImages;

    VideoRewardsPopup* _popup;
    engine::Button* _videoButton;
    engine::Button* _claimButton;
    double _availableAt = 0;
    double _amount = 0;
    bool _isLottery = false;
    int _secondsLeft = 0;
};

}  // namespace quav
