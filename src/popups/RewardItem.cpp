/*
 * Shows one step of a ladder of rewards and lets the player claim it or offer to skip its wait
 * with a video. setData() chooses a state from the step's place and the seconds left, and
 * showState() turns it into pictures, buttons and, for a wait, a timer. Each tick reads the clock
 * again until the time is up and the claim button is ready. A claim is only requested here;
 * onClaimAnswered() brings the outcome back to the buttons.
 */
#include "popups/RewardItem.h"

#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/MoneyText.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/VideoRewardsPopup.h"
#include "popups/YesNoConfirmPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/GiftWobble.h"
#include "ui/widgets/Rewards.h"
#include "ui/widgets/SecondTicks.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Button;
using engine::ImageView;
using engine::Text;

// A timer, which keeps its time however seldom the screen is drawn.
constexpr const char* kCountDownTimer = "countDown";
constexpr double kTickSeconds = 1;

constexpr float kEagerWobbleSeconds = 0.5f;
constexpr float kIdleWobbleSeconds = 5;

constexpr engine::Color kClaimedTint{100, 100, 100};
constexpr int kClaimedTextOpacity = 120;
constexpr int kClaimedCaptionOpacity = 170;

constexpr float kSkipQuestionExtraWidth = 60;

}  // namespace

const std::map<int, std::string> RewardItem::_mapRewardImages{{0, "ui/ImagesCommon/timebonus_1.png"},
                                                              {1, "ui/ImagesCommon/timebonus_2.png"},
                                                              {2, "ui/ImagesCommon/timebonus_3.png"},
                                                              {3, "ui/ImagesCommon/timebonus_4.png"}};

RewardItem* RewardItem::createRewardItem(VideoRewardsPopup* popup, engine::Widget* layout) {
    return engine::create<RewardItem>(popup, layout);
}

// The buttons are looked up in the layout itself, because it becomes a child of the item only in
// the body. From then on the item's own find() reaches the widgets.
RewardItem::RewardItem(VideoRewardsPopup* popup, engine::Widget* layout)
    : _popup(popup),
      _videoButton(layout->find<Button>("ButtonVideo")),
      _claimButton(layout->find<Button>("ButtonGet")) {
    // The background gives the width, so whatever else the layout spans sideways adds nothing to
    // the item's.
    setSize({layout->find("ImageBackground")->size().width, layout->size().height});
    addChild(layout);
    layout->setPosition(size().center());

    // This caption may be absent from the layout, which showClaimed() allows for as well.
    if (auto* caption = findOptional<Text>("LabelText3")) {
        caption->setText(text(TextId::LadderUpTo));
    }
    _videoButton->find<Text>("LabelText")->setText(text(TextId::LadderClaim));
    _videoButton->find<Text>("LabelTextNotice")->setText(text(TextId::LadderSkipHint));
    for (Button* button : {_videoButton, _claimButton}) {
        button->onClick([this, button] { onButtonClick(button); });
        // Both start hidden, and a claimed or locked step leaves them so.
        button->setVisible(false);
    }
}

// Steps before the current one are claimed and later ones locked, whatever the time. With
// currentStep 2, index 1 is claimed and index 3 locked; only index 2 looks at the clock and is
// ready at 0 seconds or less.
void RewardItem::setData(double amount, int index, int currentStep, double availableAt, bool skippableHere,
                         bool isLottery) {
    _amount = amount;
    _availableAt = availableAt;
    _isLottery = isLottery;
    // Needs _availableAt, and gives the _secondsLeft that the choice of state below rests on.
    readSecondsLeft();
    showGift(index, currentStep);

    if (index != currentStep) {
        showState(index < currentStep ? State::Claimed : State::Locked);
    } else if (_secondsLeft <= 0) {
        showState(State::Ready);
    } else {
        showState(skippableHere ? State::SkippableWait : State::Wait);
    }
}

void RewardItem::showGift(int index, int currentStep) {
    auto* icon = find<ImageView>("ImageIcon");
    auto* title = find<Text>("LabelText1");
    auto* amount = find<Text>("LabelText2");
    // The lottery keeps its own picture, title and amount in every state, even once claimed.
    if (_isLottery) {
        title->setText(text(TextId::LadderLottery));
        amount->setText(GameUtils::MoneyFormat(_amount));
        icon->run(giftWobble(index == currentStep ? kEagerWobbleSeconds : kIdleWobbleSeconds));
        return;
    }
    // An index without an entry keeps the picture of the layout.
    if (const auto picture = _mapRewardImages.find(index); picture != _mapRewardImages.end()) {
        icon->setFrame(picture->second);
    }
    // Indices count from 0, the titles from 1.
    title->setText(text(TextId::LadderStep, index + 1));
    amount->setText(index < currentStep ? text(TextId::LadderClaimed) : rewardText(_amount));
}

void RewardItem::showState(State state) {
    find("ImageCheck")->setVisible(state == State::Claimed);
    find("ImageLock")->setVisible(state == State::Locked);
    switch (state) {
        case State::Claimed: showClaimed(); break;
        case State::Locked: break;
        case State::Ready: showReady(); break;
        case State::SkippableWait: countDown(true); break;
        case State::Wait:
            // Shown at once, so that the button is not missing until the first tick.
            showTimeLeft(false);
            countDown(false);
            break;
    }
}

void RewardItem::showClaimed() {
    // A layout need not have each of these pictures, hence the check.
    for (const char* name : {"ImageBackground", "ImageIcon", "ImageCheck", "ImageArrow"}) {
        if (Node* picture = descendantByName(name)) {
            picture->setTint(kClaimedTint);
        }
    }
    find("LabelText1")->setOpacity(kClaimedTextOpacity);
    find("LabelText2")->setOpacity(kClaimedTextOpacity);
    if (Node* caption = descendantByName("LabelText3")) {
        caption->setOpacity(kClaimedCaptionOpacity);
    }
}

void RewardItem::showReady() {
    // It may still be showing from a skippable wait that has just run out.
    _videoButton->setVisible(false);
    _claimButton->setVisible(true);
    _claimButton->find<Text>("LabelText")->setText(text(TextId::LadderClaim));
}

// The wait changes with the clock's seconds, and each tick comes just past the next of them, so that one
// that comes a frame late shows the same second; a skippable wait shows no button before a second has passed.
void RewardItem::countDown(bool skippable) {
    const auto tick = [this, skippable] { return this->tick(skippable); };
    if (skippable) {
        tickOnTheSeconds(*this, kCountDownTimer, tick, kTickSeconds);
    } else {
        tickOnTheSeconds(*this, kCountDownTimer, tick);
    }
}

// Returns whether the wait goes on. The time is read from the clock and not counted down, so a
// missed tick leaves no lasting error.
bool RewardItem::tick(bool skippable) {
    readSecondsLeft();
    if (_secondsLeft <= 0) {
        showReady();
        return false;
    }
    showTimeLeft(skippable);
    return true;
}

// Without a video the claim button shows the wait, and stays enabled: whether it is over is the server's to
// say.
void RewardItem::showTimeLeft(bool skippable) {
    const std::string time = GameUtils::getTimeTextFromNumber(_secondsLeft);
    if (skippable) {
        _videoButton->setVisible(true);
        _videoButton->find<Text>("LabelTextCountDown")->setText(time);
    } else {
        _claimButton->setVisible(true);
        _claimButton->find<Text>("LabelText")->setText(time);
    }
}

void RewardItem::readSecondsLeft() {
    // The fraction is cut off: 12.9 seconds left show as 12, and less than one second already
    // counts as over.
    _secondsLeft = truncateTo<int>(GameUtils::secondsUntil(_availableAt));
}

void RewardItem::onButtonClick(const Button* sender) {
    // A click counts only while the popup is open, not while it is leaving.
    if (_popup->getState() != InterfacePopupBoard::State::Opened) {
        return;
    }
    playClick();
    if (sender == _claimButton) {
        // Stays disabled until onClaimAnswered(), so that a second click cannot send the claim
        // twice.
        _claimButton->setEnabled(false);
        MessageSender::requestVideoRewardClaim(false);
    } else if (checkVideoIsReady(TextId::VideoNeedsInternet)) {
        // Reached only if a video is ready, so the question does not promise one in vain.
        offerSkip();
    }
}

void RewardItem::offerSkip() {
    const std::string promise = text(_isLottery ? TextId::SkipWaitLottery : TextId::SkipWaitStep,
                                     GameUtils::MoneyFormat(_amount, "$"));
    YesNoConfirmPopup* question = BoardManager::getInstance()->createYesNoConfirmPopup();
    question->setContent(text(TextId::SkipWaitQuestion), promise);
    question->setButtonLabel(text(TextId::SkipWaitYes), text(TextId::SkipWaitNo));
    // Only the width grows; the question keeps its height.
    question->setSize(question->getSize().width + kSkipQuestionExtraWidth, question->getSize().height);
    // Captures the question but not this item, so the answer does not depend on the item still
    // being there. Either answer closes the question, and only Yes starts a video.
    question->setCallback([question](YesNoConfirmResult answer) {
        if (answer == YesNoConfirmResult::Yes) {
            playRewardedVideo(VideoAdsRequestSourceEnum::SkipVideoRewardWait);
        }
        question->close(false);
    });
    question->attach(_popup);
}

// A refusal just makes the button clickable again, and a running wait goes on. On success the
// timer has to stop as well, or its next tick would show a button again.
void RewardItem::onClaimAnswered(bool accepted) {
    _claimButton->setEnabled(true);
    if (accepted) {
        unschedule(kCountDownTimer);
        _videoButton->setVisible(false);
        _claimButton->setVisible(false);
    }
}

}  // namespace quav
