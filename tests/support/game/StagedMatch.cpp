/*
 * Puts a real match into a chosen position, first in the server's state and then on the screen,
 * and plays on from there by touch. The match is started normally and the server overwritten once
 * it has dealt; the screen is rebuilt from that state when its own cards have appeared. The
 * remaining methods find cards in the user's hand by name, tap them and wait for buttons.
 */
#include "support/game/StagedMatch.h"

#include <algorithm>
#include <stdexcept>

#include "server/match/MatchState.h"
#include "table/GPVorlSlotManager.h"

namespace quav::test {
namespace {

constexpr double kRestSeconds = 0.25;

void append(CardList& list, const CardList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// The server numbers seats by slot and the card layer by place; every call to the layer needs the
// latter.
int placeOf(const HandCard& seat) {
    return GPVorlSlotManager::getInstance()->getSlotOrderIdx(seat.slot);
}

CardList allCardsOf(const HandCard& seat) {
    CardList all = seat.hand;
    append(all, seat.thrownCards);
    append(all, seat.getAllShowCards());
    return all;
}

}  // namespace

void StagedMatch::play(const Position& position) {
    constexpr CityType kCities[] = {CityType::TwoSeats, CityType::ThreeSeats, CityType::FourSeats};
    // Two seats pick the first city and four the last, so a position must have two to four.
    sitDown(kCities[position.seats.size() - 2]);
    // The server waits while the deal is shown, and the screen has no cards until then.
    runUntil([] { return server().matchPhase == MatchPhase::Dealt; });
    stackServer(position);
    runUntil([] { return !cardLayer().getListHandCardsMainUser().empty(); });
    stackScreen();
    runUntil([] { return cardLayer().acceptsHandTouches(); });
}

void StagedMatch::stackServer(const Position& position) {
    MatchState& state = server();
    const CardList nextDraws = cards(position.pile);
    CardList used = nextDraws;
    const int seatCount = state.seatCount();
    for (int slot = 0; slot < seatCount; ++slot) {
        HandCard& seat = state.handCards[slot];
        seat.hand = cards(position.seats[slot].hand);
        seat.thrownCards = cards(position.seats[slot].discards);
        seat.shownMelds = melds(position.seats[slot].melds);
        append(used, allCardsOf(seat));
        // The order runs downwards through the slots: with four seats and firstSlot 1 it is 1, 0,
        // 3, 2.
        state.playOrder[slot] = (position.firstSlot - slot + seatCount) % seatCount;
    }
    // Stands one turn before the one to come: with four seats, 0 turns played gives index 3 and 5
    // give index 0.
    state.currentTurnIndex = (position.turnsPlayed + seatCount - 1) % seatCount;

    state.drawPile.clear();
    for (CardValue value = 0; value < kDeckSize; ++value) {
        const auto uses = std::ranges::count(used, value);
        if (uses > 1) {
            throw std::invalid_argument("the position repeats " + SvrCard::cardText(value));
        }
        if (uses == 0) {
            state.drawPile.push_back(value);
        }
    }
    // The named draws go on in reverse, so the first of them is the last element and is drawn
    // first. The unused cards lie beneath in ascending order.
    state.drawPile.insert(state.drawPile.end(), nextDraws.rbegin(), nextDraws.rend());
}

void StagedMatch::stackScreen() {
    std::vector<CardList> hands(kPlaceCount);
    for (const HandCard& seat : server().handCards) {
        // Thrown and shown cards are dealt into the hand too, because the replay below throws and
        // shows them from there. Places without a seat keep an empty list.
        hands[placeOf(seat)] = allCardsOf(seat);
    }
    cardLayer().reset();
    cardLayer().initListHandCardsAllUser(hands);
    cardLayer().showOrHideButtonXep(true);
    for (const int slot : server().playOrder) {
        const HandCard& seat = server().handCards[slot];
        for (const CardValue value : seat.thrownCards) {
            cardLayer().throwCard(placeOf(seat), value);
        }
        if (seat.hasShown()) {
            cardLayer().showCardsQorn(placeOf(seat), seat.shownMelds);
        }
    }
    // Counted last, when the hand holds only what the replay has left in it.
    cardLayer().calculateScoreCardOnHand();
}

VorlCard& StagedMatch::handCard(const std::string& name) {
    VorlCard* found = findCard(cardLayer().getListHandCardsMainUser(), card(name));
    if (!found) {
        throw std::runtime_error("the hand holds no " + name);
    }
    return *found;
}

engine::Vec2 StagedMatch::pointOn(const std::string& name) {
    return handCard(name).worldPosition();
}

void StagedMatch::tapCards(const std::string& names) {
    for (const CardValue value : cards(names)) {
        // The position is looked up afresh for each card, since an earlier tap may have moved the
        // hand.
        tap(pointOn(SvrCard::cardText(value)));
        run(kRestSeconds);
    }
}

void StagedMatch::waitFor(std::string_view button) {
    // A visible button is not enough: the hand must also accept touches, or the taps that follow
    // could be lost.
    if (!runUntil([&] { return shown(button) && cardLayer().acceptsHandTouches(); })) {
        throw std::runtime_error(std::string(button) + " was never offered");
    }
    run(kRestSeconds);
}

void StagedMatch::throwCard(const std::string& name) {
    waitFor("ButtonDanh");
    // The tap selects the card and the button then throws it, so the order cannot be swapped.
    tapCards(name);
    press("ButtonDanh");
}

}  // namespace quav::test
