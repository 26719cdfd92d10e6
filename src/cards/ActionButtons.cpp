// The user's buttons: each checks the selection, then refuses, asks, or sends the move.

#include "cards/GPVorlControlCardLayer.h"
#include "channel/MessageSender.h"
#include "common/Text.h"
#include "popups/YesNoConfirmPopup.h"
#include "table/GPVorlEffect.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "ui/base/BoardManager.h"

namespace quav {
namespace {

// The texts of one yes-or-no question, kept as ids and turned into strings when the popup is
// built.
struct Question {
    TextId content;
    TextId yes;
    TextId no;
};

constexpr Question kShowNothing{TextId::ShowNothingQuestion, TextId::ShowNothingYes, TextId::ShowNothingNo};
constexpr Question kLayOffNothing{TextId::LayOffNothingQuestion, TextId::LayOffNothingYes,
                                  TextId::LayOffNothingNo};

// Returns at once; the answer arrives later through onAnswer, which runs before the popup closes.
// Any result other than Yes counts as no.
void ask(engine::Node* scene, const Question& question, std::function<void(bool yes)> onAnswer) {
    YesNoConfirmPopup* popup = BoardManager::getInstance()->createYesNoConfirmPopup();
    popup->setContent(text(question.content));
    popup->setButtonLabel(text(question.yes), text(question.no));
    popup->setCallback([popup, onAnswer = std::move(onAnswer)](YesNoConfirmResult result) {
        onAnswer(result == YesNoConfirmResult::Yes);
        popup->close(false);
    });
    popup->attach(scene);
}

}  // namespace

// A button works only in its own action mode, so a touch that comes after the move was sent does
// nothing. Drawing is allowed in two modes, because a player who may take may also draw from the
// pile.
void GPVorlControlCardLayer::onButtonTouch(const engine::Widget* button) {
    const bool mayTake = _actionMode == ActionMode::DrawOrTake;
    if (button == _drawButton && (mayTake || _actionMode == ActionMode::Draw)) {
        sendGetCard(MessageSender::kDrawFromPile);
    } else if (button == _takeButton && mayTake) {
        const GPVorlSlotManager* seats = GPVorlSlotManager::getInstance();
        // Goes from the turn's order index to a slot and then to the slot before it, whose discard
        // is on offer.
        sendGetCard(seats->getPreviousSlotIdx(seats->getSlotIdx(_scene->getTurnActionOrderIdx())));
    } else if (button == _throwButton && _actionMode == ActionMode::Throw) {
        tryThrow();
    } else if (button == _showButton && _actionMode == ActionMode::Show) {
        tryShow();
    } else if (button == _giveButton && _actionMode == ActionMode::Give) {
        tryGive();
    } else if (button == _arrangeButton && _sortEnabled) {
        arrangeCardOnHandAfterPickCard();
    }
}

void GPVorlControlCardLayer::sendGetCard(int fromSlot) {
    // Cleared before the request goes out, so a second touch cannot send the move again.
    _actionMode = ActionMode::None;
    hideDrawAndTake();
    MessageSender::requestGetCard(fromSlot);
}

void GPVorlControlCardLayer::tryThrow() {
    const CardList selected = valuesOf(selectedCards(hand()));
    // No card and several cards get different messages; both leave the mode at Throw, so the
    // player can correct the selection and try again.
    if (selected.size() != 1) {
        showNotifyWrong(text(selected.empty() ? TextId::SelectCardToThrow : TextId::ThrowOnlyOne));
        return;
    }
    _actionMode = ActionMode::None;
    showButtonDumpCards(false);
    MessageSender::requestThrowCard(selected.front());
}

// Splits the selection into plain and taken cards and lets getQorn form melds from them. If three
// cards make a meld and a fourth fits nowhere, the fourth is a leftover and the whole selection is
// refused.
void GPVorlControlCardLayer::tryShow() {
    const auto [plain, taken] = partTaken(selectedCards(hand()));
    const CardInHand selection = getQorn(plain, taken);
    // Leftovers are tested first, since a selection may contain valid melds and still have a stray
    // card. With neither leftovers nor melds, nothing was selected.
    if (!selection.leftovers.empty()) {
        showNotifyWrong(text(TextId::CannotShow));
        hintSuggestShowCard({}, true);
    } else if (!selection.melds.empty()) {
        closeShowStep();
        MessageSender::requestShowCard(selection.melds);
    } else {
        // The step stays open until the answer comes. Yes sends an empty list of melds; no sends
        // nothing and brings the hint back.
        ask(_scene, kShowNothing, [this](bool yes) {
            closeShowStep();
            if (yes) {
                MessageSender::requestShowCard({});
            } else {
                hintSuggestShowCard({}, true);
            }
        });
    }
}

void GPVorlControlCardLayer::closeShowStep() {
    _actionMode = ActionMode::None;
    stopActions(ActionTag::ShowHint);
    showButtonShowCards(false);
}

// An empty selection has to pass the check to reach the question below; a refused one keeps the
// mode and renews the hint.
void GPVorlControlCardLayer::tryGive() {
    const CardList selected = valuesOf(selectedCards(hand()));
    if (!checkListSelectedCardForGiveCard(selected, _giveTargets)) {
        showNotifyWrong(text(TextId::CannotLayOff));
        hintGiveCard(true, {});
    } else if (!selected.empty()) {
        sendGive(layOffsOf(selected, _giveTargets));
    } else {
        ask(_scene, kLayOffNothing, [this](bool yes) {
            if (yes) {
                sendGive({});
            } else {
                hintGiveCard(true, {});
            }
        });
    }
}

// Clears the hint effects, mode, hint action and button before sending, so nothing of this step is
// left when the reply comes. An empty list means that the player lays off nothing.
void GPVorlControlCardLayer::sendGive(const std::vector<PointGiveServerDefine>& layOffs) {
    _scene->getEffectLayer()->clearEffectHintGiveCard();
    _actionMode = ActionMode::None;
    stopActions(ActionTag::GiveHint);
    showButtonGiveCards(false);
    MessageSender::requestGiveCard(layOffs);
}

}  // namespace quav
