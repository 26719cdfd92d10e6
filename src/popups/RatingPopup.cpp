/*
 * Takes a rating from the choice of stars to the thanks. A tap on a star sets _selectedStars, the
 * submit button sends that number, and the server's answer closes the popup and opens the thanks
 * in its place. Before the first tap a light sweeps once over the stars as an invitation to touch
 * them. Closing always runs through closeWithAction(), which animates the panel and then removes
 * the popup.
 */
#include "popups/RatingPopup.h"

#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/GameTexts.h"
#include "common/JsonHelper.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/RatingPopupThank.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

using namespace engine::actions;
using engine::Button;
using engine::Text;

constexpr int kStarCount = 5;
// From here up a rating leads to the store.
constexpr int kHighRating = 4;

// A lit star covers its socket at this scale.
constexpr float kFillScale = 1.37f;
constexpr float kFillFlareScale = 1.8f;
constexpr float kSweepStartSeconds = 0.8f;
// The last star starts at 0.8 + 4 * 0.08 = 1.12 seconds, which has to stay below
// kSweepWaitSeconds, or its second delay would be negative.
constexpr float kSweepStepSeconds = 0.08f;
// What each light waits in all, before and after coming on, so that they go out together.
constexpr float kSweepWaitSeconds = 1.8f;

constexpr engine::Vec2 kLeavingRise{0, 80};

engine::Node* fillOf(engine::Widget& star) {
    return star.child<engine::Node>("SpriteFill");
}

void thank(engine::Node* parent, RatingPopupThank::Type type) {
    RatingPopupThank* thanks = BoardManager::getInstance()->createRatingThankPopup();
    thanks->setType(type);
    thanks->attach(parent);
}

}  // namespace

RatingPopup::RatingPopup() {
    // This leaves the two buttons as the way out: Later, or Submit once its rating is accepted.
    _closeOnBack = false;
    _closeOnTouchOutside = false;
}

bool RatingPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/RatingPopup.csb");
    _panel->find<Text>("TextTitle")->setText(text(TextId::RatingTitle, GameUtils::getGameName()));
    _panel->find<Text>("TextContent")->setText(text(TextId::RatingPrompt));

    auto* submit = _panel->find<Button>("ButtonSubmit");
    submit->setLabel(text(TextId::RatingSubmit));
    onClickWithSound(submit, [this] { onSubmitButtonClick(); });
    auto* later = _panel->find<Button>("ButtonLater");
    later->setLabel(text(TextId::RatingLater));
    onClickWithSound(later, [this] { onLaterButtonClick(); });

    for (int number = 1; number <= kStarCount; ++number) {
        auto* star = _panel->find("Star" + std::to_string(number));
        star->setTag(number);
        star->onClick([this, number] { onStarImageViewClick(number); });
        _stars.emplace_back(star);
    }
    startAnimationStar();
    return true;
}

void RatingPopup::setConditionOpen(const std::string& condition) {
    _conditionOpen = condition;
    Firebase::logOpenRatingPopup(_stateRating, _conditionOpen);
}

void RatingPopup::onEnter() {
    InterfacePopupBoard::onEnter();
    // The handler is bound to a bare this, so the registration lasts only from onEnter() to
    // onExit().
    MessageHandler::getInstance()->registerHandleMessage(
        this, MessageID::RatingSubmitAnswer, std::bind_front(&RatingPopup::onServerResponse, this));
}

void RatingPopup::onExit() {
    if (MessageHandler* handler = MessageHandler::existingInstance()) {
        handler->unregisterHandleMessage(this);
    }
}

void RatingPopup::onStarImageViewClick(int stars) {
    // Running sweep actions would go on changing the opacity set below. The flag stays set after
    // the sweep has run out, so the first tap comes through here in any case.
    if (_starSweepRunning) {
        stopAnimationStar();
    }
    _panel->find("ButtonSubmit")
        ->run(sequence(eased(Ease::CubicOut, scaleTo(0.1f, 1.2f)), eased(Ease::CubicOut, scaleTo(0.1f, 1))));
    _selectedStars = stars;
    // Stars are numbered from 1 but indexed from 0: a tap on star 3 lights the indices 0, 1 and 2
    // and puts out 3 and 4.
    for (int index = 0; index < kStarCount; ++index) {
        fillOf(*_stars[index])->setOpacity(index < stars ? engine::kOpaque : 0);
    }
}

void RatingPopup::onSubmitButtonClick() {
    // Without a choice nothing is sent; the stars pulse to ask for one.
    if (_selectedStars <= 0) {
        for (const auto& star : _stars) {
            // Repeated clicks would otherwise pile up scale actions on the same star.
            star->stopAllActions();
            star->run(sequence(scaleTo(0.2f, 1.3f), eased(Ease::BackOut, scaleTo(0.1f, 1))));
        }
        return;
    }
    // One request at a time. The answer clears the flag even when it refuses the rating, so the
    // player can submit again.
    if (_awaitingAnswer) {
        return;
    }
    _awaitingAnswer = true;
    MessageSender::requestRatingSubmit(_selectedStars);
    Firebase::logClickStarPopup(_stateRating, _conditionOpen, _selectedStars);
    logButton("Submit");
}

void RatingPopup::onLaterButtonClick() {
    // This only starts the leaving animation, so the members are still there for the log.
    close(false);
    logButton("Later");
}

void RatingPopup::logButton(const std::string& button) const {
    Firebase::logClickButtonRatingPopup(_stateRating, _conditionOpen, _selectedStars, button, "RatingPopup");
}

void RatingPopup::onServerResponse(MessageID id, const JsonDocument& answer) {
    if (id == MessageID::RatingSubmitAnswer) {
        onSubmitResponse(answer);
    }
}

void RatingPopup::onSubmitResponse(const JsonDocument& answer) {
    _awaitingAnswer = false;
    // A refused rating leaves the popup open. If the player chose Later while the answer was
    // pending, the popup is already leaving, and a second closing would stop the first one's
    // animation.
    if (JsonHelper::getInt(answer, "result") < 1 || getState() == State::Closed) {
        return;
    }
    // The answer's star count decides, not the local choice: 4 opens the store, 3 does not.
    const bool high = JsonHelper::getInt(answer, "rating_star") >= kHighRating;
    if (high) {
        CallToOtherLanguage::getInstance()->openAppInStore();
    }
    using enum RatingPopupThank::Type;
    // The thanks are attached as a step before the removal, while parent() still gives the popup's
    // parent.
    closeWithAction(call([this, high] { thank(parent(), high ? HighRating : LowRating); }));
}

void RatingPopup::startAnimationStar() {
    _starSweepRunning = true;
    float start = kSweepStartSeconds;
    for (const auto& star : _stars) {
        Action* lightUp =
            sequence(together(scaleTo(0.16f, kFillFlareScale), fadeIn(0.05f)), scaleTo(0.2f, kFillScale));
        Action* goOut =
            sequence(scaleTo(0.22f, kFillFlareScale), together(fadeOut(0.1f), scaleTo(0.1f, kFillScale)));
        // The first star waits 0.8 seconds before lighting up and 1.0 after, the fifth 1.12 and
        // 0.68. Lighting up takes 0.36 for each, so all of them start to go out at 2.16.
        fillOf(*star)->run(sequence(delay(start), lightUp, delay(kSweepWaitSeconds - start), goOut));
        start += kSweepStepSeconds;
    }
}

void RatingPopup::stopAnimationStar() {
    _starSweepRunning = false;
    for (const auto& star : _stars) {
        fillOf(*star)->stopAllActions();
        // A flare stopped midway leaves the fill at some other size. The opacity is left to the
        // caller, which sets it for each star.
        fillOf(*star)->setScale(kFillScale);
    }
}

void RatingPopup::close(bool /*immediate*/) {
    closeWithAction(nullptr);
}

void RatingPopup::closeWithAction(Action* followUp) {
    setState(State::Closed);
    _panel->setInert(true);
    _panel->stopAllActions();
    // The fade starts 0.3 seconds into the rise and ends together with it, at 0.4.
    ActionList steps{together(eased(Ease::BackIn, moveTo(0.4f, _winSize.center() + kLeavingRise)),
                              sequence(delay(0.3f), fadeOut(0.1f)))};
    if (followUp) {
        steps.push_back(followUp);
    }
    steps.push_back(call([this] { removeFromParent(); }));
    _panel->run(sequence(steps));
}

}  // namespace quav
