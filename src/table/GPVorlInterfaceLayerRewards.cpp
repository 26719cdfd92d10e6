/*
 * Feeds answers about free gold and the hourly bonus to the buttons of the reward strip, and
 * forwards the jackpot calls to the jackpot panel. initRewards has to run first, as it creates the
 * button helpers that updateLayoutRewards and the hourly bonus methods use without a check. The
 * strip starts hidden and appears once updateLayoutRewards has an answer or the scene asks for it.
 * Of the jackpot methods only setRoundJackpot adds a decision, by skipping values marked as
 * unchanged.
 */
#include "common/JsonHelper.h"
#include "engine/ui/Text.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "table/JackpotPanel.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/HourlyBonusButton.h"
#include "ui/widgets/Rewards.h"
#include "ui/widgets/VideoButtons.h"

// The heads-up layer's reward buttons and its jackpot panel.

namespace quav {

void GPVorlInterfaceLayer::initRewards() {
    engine::Widget* strip = _root->find("LayoutRewards");
    _videoButtons = std::make_unique<VideoButtons>(strip->child("ButtonFreeGold"),
                                                   strip->child("ButtonVideoBonusReward"));
    _hourlyButton =
        std::make_unique<HourlyBonusButton>(strip->child("ButtonHourlyBonus"), [this](double money) {
            // A settlement under way shows its own figures, this claim among them, and the rest once it ends;
            // a ladder's reward that waits holds the seat too, which then follows the figure.
            if (ClientMoney::isHeld()) {
                return;
            }
            // The record changes before the panels are refreshed, since a panel shows the money of
            // its seat's record. Without a user record nothing is stored, yet the refresh still
            // runs for the seats that are active.
            if (VorlSlotInfo* user = GPVorlSlotManager::getInstance()->getSlotInfo(kUserSlot)) {
                user->setMoney(money);
            }
            updateMoney();
        });
    // Until the first answer tells of the bonus, as a strip shown before it would offer an empty wait.
    _hourlyButton->setState(HourlyBonusState::Hidden, 0, 0);
    showLayoutRewards(false);
}

// The scene calls this too: showBreakButtons switches the strip together with the continue
// buttons.
void GPVorlInterfaceLayer::showLayoutRewards(bool visible) {
    _content->child("LayoutRewards")->setVisible(visible);
}

void GPVorlInterfaceLayer::updateLayoutRewards(const JsonValue& answer) {
    // The ladder is set before the strip is shown, so the buttons never appear with the state of
    // an earlier answer. The result goes to the ladder alone; the strip is shown whatever it says.
    _videoButtons->setLadder(JsonHelper::getBool(answer, "result"),
                             JsonHelper::getDouble(answer, "video_reward_available_at"));
    showLayoutRewards(true);
}

void GPVorlInterfaceLayer::onVideoAdsMoney(const JsonValue& answer) {
    // Changes the label only. Whether the strip can be seen stays with showLayoutRewards.
    _root->find<engine::Text>("TextBMFreeGold")
        ->setText(rewardText(JsonHelper::getDouble(answer, "ads_money")));
}

void GPVorlInterfaceLayer::onHourlyBonusData(const JsonValue& answer) {
    _hourlyButton->onAnswer(answer, _scene);
}

void GPVorlInterfaceLayer::setHourlyBonusButtonState(HourlyBonusState state, double secondsLeft,
                                                     double amount) {
    _hourlyButton->setState(state, secondsLeft, amount);
}

// The jackpot panel.

void GPVorlInterfaceLayer::setRoundJackpot(double pot, int round) {
    // kUnchanged lets a caller update the pot without the round, or the round without the pot. The
    // scene's figure is the pot as last shown, so the panel gets the old amount next to the new
    // one; a scene that stored the new pot before this call would hand over the same figure twice.
    if (pot != kUnchanged) {
        _jackpot->setPot(_scene->getJackpotMoney(), pot);
    }
    if (round != kUnchanged) {
        _jackpot->setRound(round);
    }
}

void GPVorlInterfaceLayer::hideJackpotMoney(float seconds) {
    _jackpot->hidePot(seconds);
}

void GPVorlInterfaceLayer::setRoundJackpotUser(const VorlSlotInfo* seat) {
    _jackpot->setHolder(seat);
}

void GPVorlInterfaceLayer::setRoundJackpotWinConsecutive(int streak) {
    _jackpot->setStreak(streak);
}

void GPVorlInterfaceLayer::showJackpotRound(bool visible) {
    _jackpot->show(visible);
}

void GPVorlInterfaceLayer::showEffectJackpotEndRound() {
    _jackpot->takeCentreStage();
}

void GPVorlInterfaceLayer::runJackpotBackgroundAnimation(bool running) {
    _jackpot->animateBackground(running);
}

void GPVorlInterfaceLayer::speedUpJackpotBackgroundAnimation(bool fast) {
    _jackpot->hurryBackground(fast);
}

engine::Vec2 GPVorlInterfaceLayer::getPositionJackpotMoneyOnScreen() const {
    return _jackpot->potPoint();
}

engine::Vec2 GPVorlInterfaceLayer::getPositionJackpotOnScreen() const {
    return _jackpot->point();
}

engine::Vec2 GPVorlInterfaceLayer::getWinConsecutiveIconPosition(int streak) const {
    return _jackpot->crownPoint(streak);
}

}  // namespace quav
