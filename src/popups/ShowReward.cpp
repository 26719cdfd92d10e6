#include "popups/RewardPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/base/InterfaceScene.h"
#include "ui/widgets/Rewards.h"

namespace quav {

void showReward(engine::Node* parent, const std::string& message, double amount,
                std::function<void()> onClaim) {
    RewardPopup* popup = BoardManager::getInstance()->createRewardPopup();
    popup->setContent(message);
    popup->setRewardContent(rewardText(amount));
    popup->setClaimRewardCallback(std::move(onClaim));
    // Over a screen, the reward waits for its claim to reach that screen's money. Over another popup
    // (the ladder), that popup holds the labels itself and counts its own money on by the reward.
    if (dynamic_cast<InterfaceScene*>(parent)) {
        popup->holdMoney();
    }
    popup->attach(parent);
}

}  // namespace quav
