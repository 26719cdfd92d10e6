#pragma once

#include <functional>
#include <string>

#include "bridge/VideoAdsRequestSourceEnum.h"
#include "common/TextId.h"

// The steps of handing out money that the lobby, the table and the popups have in common.
// `where` names the screen for analytics.

namespace engine {
class Node;
}

namespace quav {

/// "+5.000"
std::string rewardText(double amount);

/// Opens a RewardPopup over `parent`. The body is in popups/.
void showReward(engine::Node* parent, const std::string& message, double amount,
                std::function<void()> onClaim);
/// The interstitial that follows a reward, unless it is switched off. `placement` is an AdPlacement.
void showRewardInterstitial(const std::string& placement);

/// If no rewarded video is ready, tells the user why and, when online, asks for one.
bool checkVideoIsReady(TextId offlineAlert);
void playRewardedVideo(VideoAdsRequestSourceEnum source);
/// Plays a rewarded video for gold, or tells the user why there is none.
void watchVideoForGold();
/// Counts and reports a video that has been paid for.
void recordVideoGold(const std::string& where, double gained);
/// Reports free gold that has been paid; its interstitial follows a moment later, if `scene` is still there.
void recordFreeGold(engine::Node* scene, const std::string& where, double gained);

}  // namespace quav
