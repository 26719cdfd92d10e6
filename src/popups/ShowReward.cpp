#include "popups/RewardPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/Rewards.h"

namespace quav {

void showReward(engine::Node* parent, const std::string& message, double amount,
                std::function<void()> onClaim) {
    RewardPopup* popup = BoardManager::getInstance()->createRewardPopup();
    popup->setContent(message);
    popup->setRewardContent(rewardText(amount));
    popup->setClaimRewardCallback(std::move(onClaim));
    popup->attach(parent);
}

}  // namespace quav
