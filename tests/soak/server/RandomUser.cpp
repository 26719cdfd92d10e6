/*
 * Plays the user's seat by answering the server's messages with random moves, mostly legal ones,
 * mixed with wrong, repeated and untimely requests. onOffer chooses a move for each step offered,
 * and onAnswer checks the reply and acknowledges it. Three fields link the two: _awaitsAnswer is
 * set while one acceptance is due, _refusalsDue counts the wrong requests still to be refused, and
 * _expectsTake tells a take from a draw. The hand is read again from each accepted answer, so
 * later choices rest on what the server says the user holds.
 */
#include "soak/server/RandomUser.h"

#include "channel/MessageSender.h"
#include "rules/RuleThrowCard.h"
#include "rules/RuleUtil.h"
#include "server/match/MatchMessages.h"
#include "soak/Soak.h"

namespace quav::soak {
namespace {

using enum MessageID;

constexpr int kMischiefOdds = 12;
constexpr int kHoldBackOdds = 6;

int slotOf(const JsonValue& message) {
    return JsonHelper::getInt(message, kPlayerIndexKey, kNoSlot);
}

void requestLayOffs(const std::vector<RuleGiveCard>& layOffs) {
    std::vector<PointGiveServerDefine> request;
    for (const RuleGiveCard& layOff : layOffs) {
        request.push_back({layOff.cards, layOff.position, layOff.combinationIndex});
    }
    MessageSender::requestGiveCard(request);
}

}  // namespace

void RandomUser::onMessage(MessageID id, const JsonValue& message) {
    switch (id) {
        case PlayerHandCard:
            _hand = JsonHelper::getInts(message, "hand_cards");
            _taken.clear();
            return MessageSender::requestDealCardFinish();
        case BeginTurn:
            _lastSlot = slotOf(message);
            moveOutOfTurn(id);
            return MessageSender::requestBeginTurnFinish(_lastSlot);
        case TurnStepGetCard:
        case TurnStepThrowCard:
        case TurnStepShowCard:
        case TurnStepGiveCard: return onOffer(id, message);
        case GetCardAnswer:
        case ThrowCardAnswer:
        case ShowCardAnswer:
        case GiveCardAnswer: return onAnswer(id, message);
        case EndMatch:
            // In half of the matches, acknowledgements still go out after the end, when no step is
            // waiting for them.
            if (_dice.oneIn(2)) {
                acknowledgeEveryStep(_lastSlot);
                MessageSender::requestBeginTurnFinish(_lastSlot);
                MessageSender::requestDealCardFinish();
            }
            return moveOutOfTurn(id);
        default: return;
    }
}

void RandomUser::onOffer(MessageID id, const JsonValue& offer) {
    if (_dice.oneIn(kMischiefOdds)) {
        acknowledgeEveryStep(slotOf(offer) + 1);
    }
    // At another seat's offer every step of the user's is untimely, so BeginTurn is passed to
    // exclude none of them.
    if (slotOf(offer) != kUserSlot) {
        return moveOutOfTurn(BeginTurn);
    }
    moveOutOfTurn(id);
    switch (id) {
        case TurnStepGetCard: return getCard(offer);
        case TurnStepThrowCard: return throwCard();
        case TurnStepShowCard: return showCards(offer);
        default: return giveCards(offer);
    }
}

void RandomUser::onAnswer(MessageID id, const JsonValue& answer) {
    const int slot = slotOf(answer);
    // An answer without "action_result" counts as accepted.
    if (!JsonHelper::getBool(answer, "action_result", true)) {
        require(slot == kUserSlot, "a computer player's move was refused");
        // Each refusal uses up one that blunders() announced; one too many means that a legal move
        // was turned down or an untimely one got a reply.
        require(_refusalsDue-- > 0, "a legal move was refused, or an untimely one answered");
        return;
    }
    if (slot == kUserSlot) {
        checkOwnAnswer(id, answer);
    }
    switch (id) {
        case GetCardAnswer: return MessageSender::requestGetCardDone(slot);
        case ThrowCardAnswer: return MessageSender::requestThrowCardDone(slot);
        case ShowCardAnswer: return MessageSender::requestShowCardDone(slot);
        default: return MessageSender::requestGiveCardDone(slot);
    }
}

void RandomUser::checkOwnAnswer(MessageID id, const JsonValue& answer) {
    // The first acceptance clears the flag, so a second one, for a request that move() sent twice,
    // fails here.
    require(std::exchange(_awaitsAnswer, false), "a repeated or untimely move was accepted");
    // The wrong request goes out before the legal one, so its refusal must have arrived by now.
    require(_refusalsDue == 0, "a wrong move was not refused");
    if (id == GetCardAnswer) {
        const bool took = JsonHelper::getInt(answer, "taken_player_index") != kNoSlot;
        require(took == _expectsTake, "a take and a draw were mixed up");
    }
    const auto players = JsonHelper::getArray(answer, "list_player_data");
    // Some answers list all the players, others carry only the one who moved.
    readOwnCards(players.empty() ? JsonHelper::getValue(answer, "player_data") : players[kUserSlot]);
}

void RandomUser::readOwnCards(const JsonValue& playerData) {
    _hand = JsonHelper::getInts(playerData, "hand_cards");
    _taken = JsonHelper::getInts(playerData, "take_cards");
}

void RandomUser::getCard(const JsonValue& offer) {
    const bool mayTake = JsonHelper::getInt(offer, "previous_player_card") != kNoCard;
    const bool asksToTake = mayTake ? !_dice.oneIn(kHoldBackOdds) : _dice.oneIn(kMischiefOdds);
    const int from =
        asksToTake ? JsonHelper::getInt(offer, "previous_player_index") : MessageSender::kDrawFromPile;
    // Asking to take when there is no card to take is not counted as a refusal due: the server is
    // expected to answer with a draw.
    _expectsTake = mayTake && asksToTake;
    move([from] { MessageSender::requestGetCard(from); });
}

void RandomUser::throwCard() {
    CardList legal = _hand;
    std::erase_if(legal, [this](CardValue card) { return !RuleThrowCard::isValid(card, _hand, _taken); });
    require(!legal.empty(), "the user has no card to throw");
    if (blunders()) {
        // Holds the user's cards that may not be thrown, the taken ones and one not held; the last
        // also keeps the list from being empty.
        CardList wrong = RuleUtil::mergeCards(RuleUtil::without(_hand, legal), _taken);
        wrong.push_back(cardNotHeld());
        MessageSender::requestThrowCard(_dice.pick(wrong));
    }
    move([card = _dice.pick(legal)] { MessageSender::requestThrowCard(card); });
}

void RandomUser::showCards(const JsonValue& offer) {
    MeldList melds = JsonHelper::getIntLists(offer, "list_combination");
    if (blunders()) {
        // A meld twice, or a true set with a card that is somebody else's.
        const CardValue foreign = cardNotHeld();
        // Flipping the two lowest bits stays within the same group of four values: 20 gives 20,
        // 21, 22, and 23 gives 23, 22, 21.
        const MeldList stolen = {{foreign, foreign ^ 1, foreign ^ 2}};
        MeldList wrong = melds;
        wrong.push_back(_dice.oneIn(2) || melds.empty() ? stolen.front() : melds.front());
        MessageSender::requestShowCard(wrong);
    }
    // Only melds without a taken card may be held back; one that contains a taken card is always
    // shown.
    std::erase_if(melds, [this](const CardList& meld) {
        return RuleUtil::without(meld, _taken) == meld && _dice.oneIn(kHoldBackOdds);
    });
    move([&melds] { MessageSender::requestShowCard(melds); });
}

void RandomUser::giveCards(const JsonValue& offer) {
    std::vector<RuleGiveCard> layOffs = readLayOffs(offer);
    if (blunders()) {
        // A lay-off twice, or a card that is somebody else's onto any meld or none.
        const RuleGiveCard stolen{_dice.below(6) - 1, _dice.below(4) - 1, {cardNotHeld()}};
        std::vector<RuleGiveCard> wrong = layOffs;
        wrong.push_back(_dice.oneIn(2) || layOffs.empty() ? stolen : layOffs.front());
        requestLayOffs(wrong);
    }
    std::erase_if(layOffs, [this](const RuleGiveCard&) { return _dice.oneIn(kHoldBackOdds); });
    move([&layOffs] { requestLayOffs(layOffs); });
}

// The flag is set before sending, so that it already stands however soon the answer comes. Now and
// then the same request goes out twice, and only one of the two may be accepted. The callers'
// lambdas capture locals by reference, which holds because they run before this returns.
void RandomUser::move(const std::function<void()>& request) {
    _awaitsAnswer = true;
    request();
    if (_dice.oneIn(kMischiefOdds)) {
        request();
    }
}

// Counts the refusal in advance, so a caller that gets true must send exactly one wrong request,
// and send it before its legal move.
bool RandomUser::blunders() {
    const bool blunder = _dice.oneIn(kMischiefOdds);
    _refusalsDue += blunder ? 1 : 0;
    return blunder;
}

// `offered` is the step open to the user, which is never sent from here; BeginTurn and EndMatch
// are no steps and so exclude nothing. Neither _awaitsAnswer nor _refusalsDue changes, because the
// server is expected to leave such a request unanswered.
void RandomUser::moveOutOfTurn(MessageID offered) {
    constexpr MessageID kSteps[] = {TurnStepGetCard, TurnStepThrowCard, TurnStepShowCard, TurnStepGiveCard};
    const MessageID step = _dice.pick(kSteps);
    if (step == offered || !_dice.oneIn(kMischiefOdds)) {
        return;
    }
    switch (step) {
        case TurnStepGetCard: return MessageSender::requestGetCard(_dice.below(5) - 1);
        case TurnStepThrowCard:
            return MessageSender::requestThrowCard(_hand.empty() ? kNoCard : _dice.pick(_hand));
        case TurnStepShowCard: return MessageSender::requestShowCard({});
        default: return MessageSender::requestGiveCard({});
    }
}

void RandomUser::acknowledgeEveryStep(int slot) {
    MessageSender::requestGetCardDone(slot);
    MessageSender::requestThrowCardDone(slot);
    MessageSender::requestShowCardDone(slot);
    MessageSender::requestGiveCardDone(slot);
}

// Draws again until the value is in neither the hand nor the taken cards. The range runs from -1
// to kDeckSize, so the result may be no card at all.
CardValue RandomUser::cardNotHeld() {
    CardValue card = kNoCard;
    do {
        card = _dice.below(kDeckSize + 2) - 1;  // Including a value just beyond either end of the deck.
    } while (RuleUtil::findCard(_hand, card) || RuleUtil::findCard(_taken, card));
    return card;
}

}  // namespace quav::soak
