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

namespace quav {
namespace {

using namespace engine::actions;
using engine::Button;
using engine::ImageView;
using engine::Text;

constexpr const char* kTickTimer = "tick";
constexpr int kCountDownTag = 2;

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

RewardItem::RewardItem(VideoRewardsPopup* popup, engine::Widget* layout)
    : _popup(popup),
      _videoButton(layout->find<Button>("ButtonVideo")),
      _claimButton(layout->find<Button>("ButtonGet")) {
    setSize({layout->find("ImageBackground")->size().width, layout->size().height});
    addChild(layout);
    layout->setPosition(size().center());

    if (auto* caption = findOptional<Text>("LabelText3")) {
        caption->setText(text(TextId::LadderUpTo));
    }
    _videoButton->find<Text>("LabelText")->setText(text(TextId::LadderClaim));
    _videoButton->find<Text>("LabelTextNotice")->setText(text(TextId::LadderSkipHint));
    for (Button* button : {_videoButton, _claimButton}) {
        button->onClick([this, button] { onButtonClick(button); });
        button->setVisible(false);
    }
}

void RewardItem::setData(double amount, int index, int currentStep, double availableAt, bool skippableHere,
                         bool isLottery) {
    _amount = amount;
    _availableAt = availableAt;
    _isLottery = isLottery;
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
    if (_isLottery) {
        title->setText(text(TextId::LadderLottery));
        amount->setText(GameUtils::MoneyFormat(_amount));
        icon->run(giftWobble(index == currentStep ? kEagerWobbleSeconds : kIdleWobbleSeconds));
        return;
    }
    if (const auto picture = _mapRewardImages.find(index); picture != _mapRewardImages.end()) {
        icon->setFrame(picture->second);
    }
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
        case State::SkippableWait: scheduleEvery(kTickTimer, 1, [this] { tick(); }); break;
        case State::Wait: countDownOnClaimButton(); break;
    }
}

void RewardItem::showClaimed() {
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
    _videoButton->setVisible(false);
    _claimButton->setVisible(true);
    _claimButton->find<Text>("LabelText")->setText(text(TextId::LadderClaim));
}

// The button stays enabled: whether the wait is over is the server's to say.
void RewardItem::countDownOnClaimButton() {
    if (_secondsLeft <= 0) {
        showReady();
        return;
    }
    _claimButton->setVisible(true);
    _claimButton->find<Text>("LabelText")->setText(GameUtils::getTimeTextFromNumber(_secondsLeft));
    run(after(1,
              [this] {
                  readSecondsLeft();
                  countDownOnClaimButton();
              }),
        kCountDownTag);
}

void RewardItem::tick() {
    readSecondsLeft();
    if (_secondsLeft <= 0) {
        unschedule(kTickTimer);
        showReady();
        return;
    }
    _videoButton->setVisible(true);
    _videoButton->find<Text>("LabelTextCountDown")->setText(GameUtils::getTimeTextFromNumber(_secondsLeft));
}

void RewardItem::readSecondsLeft() {
    _secondsLeft = truncateTo<int>(GameUtils::secondsUntil(_availableAt));
}

void RewardItem::onButtonClick(const Button* sender) {
    if (_popup->getState() != InterfacePopupBoard::State::Opened) {
        return;
    }
    playClick();
    if (sender == _claimButton) {
        _claimButton->setEnabled(false);
        MessageSender::requestVideoRewardClaim(false);
    } else if (checkVideoIsReady(TextId::VideoNeedsInternet)) {
        offerSkip();
    }
}

void RewardItem::offerSkip() {
    const std::string promise = text(_isLottery ? TextId::SkipWaitLottery : TextId::SkipWaitStep,
                                     GameUtils::MoneyFormat(_amount, "$"));
    YesNoConfirmPopup* question = BoardManager::getInstance()->createYesNoConfirmPopup();
    question->setContent(text(TextId::SkipWaitQuestion), promise);
    question->setButtonLabel(text(TextId::SkipWaitYes), text(TextId::SkipWaitNo));
    question->setSize(question->getSize().width + kSkipQuestionExtraWidth, question->getSize().height);
    question->setCallback([question](YesNoConfirmResult answer) {
        if (answer == YesNoConfirmResult::Yes) {
            playRewardedVideo(VideoAdsRequestSourceEnum::SkipVideoRewardWait);
        }
        question->close(false);
    });
    question->attach(_popup);
}

void RewardItem::onClaimAnswered(bool accepted) {
    _claimButton->setEnabled(true);
    if (accepted) {
        unschedule(kTickTimer);
        stopActions(kCountDownTag);
        _videoButton->setVisible(false);
        _claimButton->setVisible(false);
    }
}

}  // namespace quav
