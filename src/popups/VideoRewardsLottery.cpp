/*
 * Plays the lottery as a chain of timed actions that pauses once, for the user's touch. The ladder
 * fades out while the box drops in; on landing the box wobbles and its button appears. The touch
 * starts the wind-up, the prize and the amount follow, and the view fades back to the ladder. The
 * callback given at the start is kept until that return, so the reward is taken only then.
 */
#include "common/SoundManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "popups/VideoRewardsPopup.h"
#include "ui/widgets/GiftWobble.h"
#include "ui/widgets/Rewards.h"

// The lottery's box, prize and amount all rest at a scale of 1.

namespace quav {
namespace {

using namespace engine::actions;
using engine::ImageView;
using engine::Vec2;

constexpr int kWobbleTag = 4;

constexpr float kLadderLeaveSeconds = 0.25f;
// As a multiple of the height at which the box rests.
constexpr float kDropHeight = 5.5f;
constexpr float kDropSeconds = 0.75f;
constexpr float kBoxFadeSeconds = 0.25f;
constexpr float kLandingDelay = 0.5f;
constexpr float kButtonFadeSeconds = 0.1f;
constexpr float kWobbleSeconds = 0.5f;

constexpr int kShakes = 3;
constexpr float kPrizeRiseSeconds = 0.5f;
constexpr float kAmountStartScale = 2;
constexpr float kAmountStampSeconds = 0.2f;
constexpr float kAmountFadeSeconds = 0.1f;
// From the touch that opens the box.
constexpr float kShowSeconds = 5;
constexpr float kReturnSeconds = 0.5f;

Action* squat(float seconds) {
    return scaleTo(seconds, 1.25f, 0.75f);
}

Action* stretch(float seconds) {
    return scaleTo(seconds, 0.75f, 1.25f);
}

Action* land() {
    return sequence(stretch(0.1f), squat(0.1f), scaleTo(0.05f, 1));
}

// Lasts 3 * (0.25 + 0.15) + 0.5 + 0.1 = 1.8 seconds. The prize then takes 0.5 to rise and the
// amount 0.2 to land, so all is in place at about 2.5, half way through kShowSeconds. Longer
// shakes eat into the time left for reading the amount.
Action* windUp() {
    return sequence(repeat(kShakes, sequence(squat(0.25f), stretch(0.15f))), scaleTo(0.5f, 2.25f, 0.5f),
                    scaleTo(0.1f, 0.5f, 2.25f));
}

Action* settle() {
    return sequence(squat(0.1f), stretch(0.1f), scaleTo(0.1f, 1));
}

}  // namespace

void VideoRewardsPopup::playLotteryShowAnimation(double amount, std::function<void()> callback) {
    _lotteryCallback = std::move(callback);
    // The previous show ended by fading this view out, so its opacity has to be restored before it
    // is shown again.
    _lotteryView->setOpacity(engine::kOpaque);
    _lotteryView->find("ButtonOpen")->setVisible(false);

    engine::Widget* prize = _lotteryView->find("PanelReward");
    prize->setVisible(false);
    prize->setOpacity(0);
    auto* value = _lotteryView->find<engine::Text>("LabelValue");
    value->setText(rewardText(amount));
    value->setOpacity(0);
    engine::Widget* band = _lotteryView->find("ImageBackground");
    // Twice as wide as the amount, so it must come after setText, which decides the label's width.
    band->setSize({2 * value->size().width, band->size().height});

    _ladderView->run(
        sequence(fadeOut(kLadderLeaveSeconds), hide(), call([this] { _lotteryView->setVisible(true); })));

    auto* box = _lotteryView->find<ImageView>("ImageBox");
    // Read before the box is lifted, since the drop has to end where the layout put it. With a
    // resting height of 100 the box starts at 550.
    const Vec2 home = box->position();
    box->setFrame("ui/ImagesCommon/gift_box.png");
    box->setOpacity(0);
    box->setPositionY(kDropHeight * home.y);
    // The three run side by side. The landing squash takes 0.25 seconds after a delay of 0.5, so
    // it ends with the drop at 0.75, and the button is offered to a box at rest.
    box->run(together(fadeIn(kBoxFadeSeconds), eased(Ease::BounceOut, moveTo(kDropSeconds, home)),
                      sequence(delay(kLandingDelay), land(), call([this] { offerLotteryBox(); }))));
}

void VideoRewardsPopup::offerLotteryBox() {
    engine::Widget* button = _lotteryView->find("ButtonOpen");
    button->setOpacity(0);
    // Takes no touches until it has faded in, so the box cannot be opened by a touch on a button
    // that is still appearing.
    button->setInert(true);
    button->setVisible(true);
    button->run(sequence(fadeIn(kButtonFadeSeconds), call([button] { button->setInert(false); })));
    _lotteryView->find("ImageBox")->run(giftWobble(kWobbleSeconds), kWobbleTag);
}

void VideoRewardsPopup::playLotteryOpenAnimation() {
    _lotteryView->find("ButtonOpen")->setVisible(false);
    engine::Widget* box = _lotteryView->find("ImageBox");
    // Stopped by its tag before the wind-up begins, so that the wobble does not go on beneath it.
    box->stopActions(kWobbleTag);
    box->run(sequence(windUp(), call([this] { revealLotteryPrize(); }), settle()));
    // Runs on the view rather than the box, so its 5 seconds count from the touch, alongside the
    // wind-up and not after it.
    _lotteryView->run(
        sequence(delay(kShowSeconds), fadeOut(kReturnSeconds), hide(), call([this] { returnToLadder(); })));
}

// The prize rises out of the box, and then its amount is stamped on it.
void VideoRewardsPopup::revealLotteryPrize() {
    auto* box = _lotteryView->find<ImageView>("ImageBox");
    box->setFrame("ui/ImagesCommon/gift_box_open.png");
    SoundManager::playSoundEffect(SoundEvent::LotteryOpen);

    engine::Widget* prize = _lotteryView->find("PanelReward");
    // Taken before the prize is moved into the box. The rise ends at this point again, so a later
    // show reads the same place.
    const Vec2 home = prize->position();
    prize->setPosition(box->position());
    prize->setScale(0);
    prize->setVisible(true);
    prize->run(together(fadeIn(kPrizeRiseSeconds), eased(Ease::SineIn, moveTo(kPrizeRiseSeconds, home)),
                        eased(Ease::SineIn, scaleTo(kPrizeRiseSeconds, 1))));

    engine::Widget* value = _lotteryView->find("LabelValue");
    value->setScale(kAmountStartScale);
    // The amount has been transparent since the show began, and stays so through the delay while
    // the prize rises. It then shrinks from double size as it fades in.
    value->run(sequence(
        delay(kPrizeRiseSeconds),
        together(eased(Ease::BackOut, scaleTo(kAmountStampSeconds, 1)), fadeIn(kAmountFadeSeconds))));
}

// The ladder was hidden at the end of its fade, so it is made visible before it fades in. The
// callback runs as that fade starts, and the rows it rebuilds appear along with the ladder.
void VideoRewardsPopup::returnToLadder() {
    _ladderView->setVisible(true);
    _ladderView->run(fadeIn(kReturnSeconds));
    if (_lotteryCallback) {
        _lotteryCallback();
    }
}

}  // namespace quav
