// The steps of a turn: offering them to the user, showing what came of them, and acknowledging that.

#include "cards/GPVorlControlCardLayer.h"
#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/Numbers.h"
#include "common/SoundManager.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "rules/RuleUtil.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"

namespace quav {
namespace {

// How long each move is shown before the server may go on.
constexpr float kDrawSeconds = 0.4f;
constexpr float kTakeSeconds = 1.5f;
constexpr float kThrowSeconds = 0.3f;
constexpr float kShowSeconds = 0.3f;
constexpr float kLayOffSeconds = 0.7f;

// A message that names no seat gives the fallback. With the default a missing index matches
// nobody, while handleBeginTurn and handlePlayerThrowCard pass kUserSlot and so read it as the
// user.
int slotOf(const JsonValue& message, int fallback = kNoSlot) {
    return JsonHelper::getInt(message, "player_index", fallback);
}

bool isAccepted(const JsonValue& answer) {
    return JsonHelper::getBool(answer, "action_result");
}

// Serves both directions: the lay-offs the server proposes in offerStep and those a player has
// made in handlePlayerGiveCard. An empty result is meaningful to both callers.
std::vector<PointGiveServerDefine> layOffsIn(const JsonValue& message) {
    std::vector<PointGiveServerDefine> layOffs;
    for (const JsonValue& entry : JsonHelper::getArray(message, "give_card_data")) {
        layOffs.push_back({JsonHelper::getInts(entry, "give_card_values"),
                           JsonHelper::getInt(entry, "give_card_player_index"),
                           JsonHelper::getInt(entry, "give_card_player_combination_index")});
    }
    return layOffs;
}

// Nothing is sent here. The request goes out once the returned action has been run for the given
// time, so the caller must pass it to run(). Slot and function are captured by value because the
// action outlives this call.
engine::Action* acknowledge(float seconds, void (*request)(int), int slot) {
    return engine::after(seconds, [=] { request(slot); });
}

}  // namespace

void GPVorlScene::withdrawHints() {
    _cards->removeAllEffectHighlight();
    _cards->hideAllButton();
}

// Hints left over from the previous turn go first, so that the user cannot act on them. The reply
// carries the slot, as the server counts seats, while the interface gets the place on the screen.
// It is sent at once, since there is no move to wait for.
void GPVorlScene::handleBeginTurn(const JsonDocument& message) {
    withdrawHints();
    if (JsonHelper::getBool(message, "is_user")) {
        SoundManager::playSoundEffect(SoundEvent::BeginTurn);
    }
    const int slot = slotOf(message, kUserSlot);
    _hud->setUserOnTurn(placeOf(slot));
    MessageSender::requestBeginTurnFinish(slot);
}

// Card values start at zero, so a previous card of 0 can still be taken. A negative one leaves
// drawing as the sole choice.
void GPVorlScene::handlePlayerTurnStepGetCardDemandServer(const JsonDocument& message) {
    const bool mayTake = JsonHelper::getInt(message, "previous_player_card", kNoCard) >= 0;
    handleTurn(mayTake ? VorlMatchStatus::TakeOrDraw : VorlMatchStatus::Draw, message);
}

// Hints are withdrawn whoever is on turn, but a step is offered only when the turn is the user's.
// The mark moves just when the place changes, so the several steps of one turn do not restart it.
void GPVorlScene::handleTurn(VorlMatchStatus status, const JsonDocument& message) {
    withdrawHints();
    const int slot = slotOf(message);
    if (slot == kUserSlot) {
        offerStep(status, message);
    }
    if (const int place = placeOf(slot); place != getTurnActionOrderIdx()) {
        setTurnActionOrderIdx(place);
        _hud->setUserOnTurn(place);
    }
}

void GPVorlScene::offerStep(VorlMatchStatus status, const JsonDocument& message) {
    switch (status) {
        case VorlMatchStatus::Draw: _cards->hintDrawCard(true); break;
        case VorlMatchStatus::TakeOrDraw:
            _cards->hintTakeCard(true,
                                 placeOf(JsonHelper::getInt(message, "previous_player_index", kNoSlot)));
            break;
        case VorlMatchStatus::Throw: _cards->hintDanhBai(true); break;

        // With nothing to choose, these two steps pass by themselves.
        case VorlMatchStatus::Show:
            // An empty list is answered at once with an empty request, without showing the user a
            // button.
            if (const MeldList melds = JsonHelper::getIntLists(message, "list_combination"); melds.empty()) {
                MessageSender::requestShowCard({});
            } else {
                _cards->hintSuggestShowCard(RuleUtil::flatten(melds), true);
            }
            break;
        case VorlMatchStatus::Give:
            if (const auto layOffs = layOffsIn(message); layOffs.empty()) {
                MessageSender::requestGiveCard({});
            } else {
                _cards->hintGiveCard(true, layOffs);
            }
            break;
    }
}

void GPVorlScene::handlePlayerTurnStepGetCard(const JsonDocument& message) {
    const int slot = slotOf(message);
    const int giver = JsonHelper::getInt(message, "taken_player_index", kNoSlot);
    // A negative giver means that the card came from the deck. Otherwise it is the seat whose
    // discard was taken, and money changes hands too.
    const bool drawn = giver < 0;
    if (drawn) {
        _cards->drawCard(placeOf(slot), JsonHelper::getInt(message, "card_value", kNoCard));
        _hud->setNumTakeCard(_hud->getNumTakeCard() - 1, true, true);
    } else {
        showTake(slot, giver, message);
    }
    // The wait matches what was shown: 0.4 seconds for a draw, 1.5 for a take. The acknowledgement
    // is sent for the moves of other seats as well as the user's.
    run(acknowledge(drawn ? kDrawSeconds : kTakeSeconds, MessageSender::requestGetCardDone, slot));
}

// The card moves first, then the balances of the two seats, then the amounts won and lost. The
// balances come from the message and are not worked out from the reward.
void GPVorlScene::showTake(int taker, int giver, const JsonDocument& message) {
    // The seat whose last discard fills the gap, if any had one.
    const int swapSlot = JsonHelper::getInt(message, "swap_card_player_index");
    _cards->takeCard(placeOf(taker), placeOf(giver), JsonHelper::getInt(message, "card_value", kNoCard),
                     swapSlot == kNoSlot ? kNoPlace : placeOf(swapSlot));

    // The list may name other seats too; their money is left alone here. For the user the new
    // figure is also handed to ClientMoney, which the profile answers go through as well.
    for (const JsonValue& player : JsonHelper::getArray(message, "list_player_data")) {
        if (const int slot = slotOf(player); slot == taker || slot == giver) {
            setSeatMoney(slot, JsonHelper::getDouble(player, "money"));
            if (slot == kUserSlot) {
                ClientMoney::showAhead(JsonHelper::getDouble(player, "money"));
            }
        }
    }
    SoundManager::playSoundEffect(SoundEvent::MoneyTransfer);
    const double reward = JsonHelper::getDouble(message, "reward_money");
    _hud->showEffectScoreWinLose(true, truncateTo<long long>(reward), 1, false, placeOf(taker), true);
    // The giver is shown the same amount with the opposite sign: a reward of 500 appears as 500 at
    // the taker and -500 at the giver.
    _hud->showEffectScoreWinLose(false, truncateTo<long long>(-reward), 1, false, placeOf(giver), true);

    // A take can change which seat shows its melds first, so the flag is set again from the
    // message.
    _hud->setShowQornFirst(placeOf(JsonHelper::getInt(message, "start_round_index")));
    if (JsonHelper::getBool(message, "rejoin_math")) {
        _hud->showStatusReturn(swapSlot);
        _hud->hideStatusMom(swapSlot);
    }
}

// A refused throw puts the throw hint back and sends no acknowledgement, so the user can choose
// another card.
void GPVorlScene::handlePlayerThrowCard(const JsonDocument& message) {
    if (!isAccepted(message)) {
        _cards->hintDanhBai(true);
        showRefusal(TextId::CannotThrow);
        return;
    }
    const CardList discards =
        JsonHelper::getInts(JsonHelper::getValue(message, "player_data"), "throw_cards");
    // The last card in the list is the one just thrown. The check must stay ahead of back(), which
    // has no meaning on an empty list.
    if (!discards.empty()) {
        const int slot = slotOf(message, kUserSlot);
        _cards->throwCard(placeOf(slot), discards.back());
        run(acknowledge(kThrowSeconds, MessageSender::requestThrowCardDone, slot));
    }
}

void GPVorlScene::handlePlayerShowCard(const JsonDocument& message) {
    const int slot = slotOf(message);
    if (isAccepted(message)) {
        const JsonValue& player = JsonHelper::getValue(message, "player_data");
        // An accepted show without melds is a valid outcome: the seat gets a status mark in place
        // of cards. Either way the acknowledgement follows after the same wait.
        if (const MeldList melds = JsonHelper::getIntLists(player, "list_combination"); melds.empty()) {
            _hud->showStatusMom(slot);
        } else {
            _cards->showCardsQorn(placeOf(slot), melds);
        }
        run(acknowledge(kShowSeconds, MessageSender::requestShowCardDone, slot));
    } else if (placeOf(slot) == kUserPlace) {
        _cards->hintSuggestShowCard({}, true);
        showRefusal(TextId::CannotShow);
    }
}

void GPVorlScene::handlePlayerGiveCard(const JsonDocument& message) {
    const int slot = slotOf(message);
    if (isAccepted(message)) {
        const auto layOffs = layOffsIn(message);
        if (!layOffs.empty()) {
            _cards->giveCards(layOffs, placeOf(slot));
        }
        // With no lay-offs there is nothing to watch, so the wait is zero, but the acknowledgement
        // still goes out.
        run(acknowledge(layOffs.empty() ? 0 : kLayOffSeconds, MessageSender::requestGiveCardDone, slot));
    } else if (placeOf(slot) == kUserPlace) {
        _cards->hintGiveCard(true, {});
        showRefusal(TextId::CannotLayOff);
    } else {
        // Unlike a refused show, a refused lay-off of another seat is acknowledged, and without a
        // wait.
        MessageSender::requestGiveCardDone(slot);
    }
}

// Shared by the refused throw, show and lay-off. Each caller first brings its own hint back, then
// comes here for the message and to reset the cards.
void GPVorlScene::showRefusal(TextId reason) {
    _cards->showNotifyWrong(text(reason));
    _cards->forceUndrapAllCards();
}

}  // namespace quav
