// From the server's answer to a skip or a claim until the reward has been taken.

#include "bridge/AdsManager.h"
#include "bridge/Firebase.h"
#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/SoundManager.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "popups/RewardItem.h"
#include "popups/VideoRewardsPopup.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/Reminders.h"
#include "ui/widgets/Rewards.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Text;

constexpr float kInterstitialDelay = 1;
constexpr float kNetworkReminderDelay = 0.5f;

}  // namespace

void VideoRewardsPopup::onServerResponse(MessageID id, const JsonDocument& answer) {
    auto* row = dynamic_cast<RewardItem*>(_list->content()->childByTag(_currentStep));
    if (!row) {
        return;
    }
    if (id == MessageID::VideoRewardSkipAnswer) {
        // The clock may have ticked over since the server ended the wait. A ladder that is closing could not
        // show the reward, which is then left for the next visit.
        if (getState() == State::Opened &&
            GameUtils::secondsUntil(JsonHelper::getDouble(answer, "count_down")) <= 0) {
            MessageSender::requestVideoRewardClaim(true);
        }
        return;
    }
    const bool accepted = JsonHelper::getBool(answer, "result");
    row->onClaimAnswered(accepted);
    if (accepted) {
        onClaimAccepted(answer);
    }
}

void VideoRewardsPopup::onClaimAccepted(const JsonValue& answer) {
    const double bonus = JsonHelper::getDouble(answer, "bonus_money");
    const bool skipped = JsonHelper::getBool(answer, "is_skip_waiting_phase");
    _claimDocument = std::make_unique<JsonDocument>(JsonHelper::copyDocument(answer));
    _claiming = true;
    _claimCame = ClientMoney::stamp();
    _claimHold = ClientMoney::holdLabels();
    ClientMoney::ask();

    if (JsonHelper::getBool(answer, "is_lottery")) {
        playLotteryShowAnimation(bonus, [this] {
            takeReward();
            SoundManager::playSoundEffect(SoundEvent::GoldReceived);
        });
    } else {
        showReward(this, text(TextId::LadderReward), bonus, [this, skipped] {
            takeReward();
            playStepAftermath(skipped);
        });
    }
    Firebase::logClaimTimeBonus(_currentStep, bonus, skipped, _rewardLevel);
    requestReminders();
}

// By the reward from what the label shows, whether the answer to the request for the money has come yet or
// not: that is from the figure before the reward to the one after it, unless something else was paid
// meanwhile. Once nothing holds the labels, it goes on to the client's figure.
void VideoRewardsPopup::takeReward() {
    if (const JsonValue& total = JsonHelper::getValue(*_claimDocument, "money"); total.IsNumber()) {
        ClientMoney::takeLater(total.GetDouble(), _claimCame);
    }
    _claimHold.reset();
    _money->countBy(JsonHelper::getDouble(*_claimDocument, "bonus_money"));
    setData(*_claimDocument, false);
    _claiming = false;
}

// Whoever has just watched a video is spared the interstitial.
void VideoRewardsPopup::playStepAftermath(bool skipped) {
    if (skipped) {
        checkToRemindUserTurnOnNetwork();
        return;
    }
    // On the parent, so that closing the ladder does not cancel it.
    parent()->run(
        sequence(after(kInterstitialDelay, [] { showRewardInterstitial(AdPlacement::kVideoReward); }),
                 after(kNetworkReminderDelay, checkToRemindUserTurnOnNetwork)));
}

}  // namespace quav
