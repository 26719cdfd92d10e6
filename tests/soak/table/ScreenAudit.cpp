/*
 * Compares what a table displays with the server's MatchState, as text, so that a difference can
 * be reported in words. auditScreen picks the checks by match phase: first all cards on the stage
 * as one set, then each seat through the card layer's own rows, and last the money labels.
 * Positions are held to slots within a narrow slack, so the audits make sense only once
 * isTableAtRest has returned true. The state is read and never changed.
 */
#include "soak/table/ScreenAudit.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "cards/GPVorlControlCardLayer.h"
#include "common/MoneyText.h"
#include "common/UserData.h"
#include "engine/action/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "rules/RuleUtil.h"
#include "server/match/MatchState.h"
#include "server/profile/LevelProgress.h"
#include "soak/Soak.h"
#include "support/game/CardText.h"
#include "support/game/TableGame.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"

namespace quav::soak {
namespace {

using test::TableGame;

// Two cards closer than this hide each other's rank; a card further from its slot has lost its way.
constexpr float kLeastGap = 8;
// Serves for distances from a slot as well as for turn and rotation.
constexpr float kSlack = 1;

// Sorts its own copy, so cards in another order compare equal and the caller's list stays as it
// was.
std::string sortedText(CardList cards) {
    std::ranges::sort(cards);
    return test::text(cards);
}

// Only the cards within a meld are sorted. The melds keep their order, so two melds that changed
// places count as a difference.
std::string sortedText(MeldList melds) {
    std::ranges::for_each(melds, [](CardList& meld) { std::ranges::sort(meld); });
    return test::text(melds);
}

CardRow cardsOnScreen() {
    CardRow cards;
    for (engine::Node* node : TableGame::shownNodes()) {
        if (auto* card = dynamic_cast<VorlCard*>(node)) {
            cards.emplace_back(card);
        }
    }
    return cards;
}

// Works on a copy, so one list of cards can be split into its open and its hidden part by two
// calls.
CardRow withFace(CardRow cards, bool open) {
    std::erase_if(cards, [open](const VorlCard* card) { return card->isOpen() != open; });
    return cards;
}

// Looks at the stage rather than the rows, and so finds a card that was left behind or never appeared.
void auditAllCards(const MatchState& state, bool handsAreOpen) {
    // The open cards build up seat by seat, with the list so far passed back into flatten.
    // Discards, taken cards and shown melds count as open for every seat, the hand only where it
    // may be seen. With the user and two others holding 9 and 8 cards in play, 17 must be hidden;
    // once hands are open, none.
    CardList open;
    std::size_t hidden = 0;
    for (const HandCard& seat : state.handCards) {
        const bool handIsOpen = seat.isUser || handsAreOpen;
        open = RuleUtil::flatten({open, seat.thrownCards, seat.getTakeCards(), seat.getAllShowCards(),
                                  handIsOpen ? seat.hand : CardList{}});
        hidden += handIsOpen ? 0 : seat.hand.size();
    }
    const CardRow cards = cardsOnScreen();
    expectSame("open cards", sortedText(valuesOf(withFace(cards, true))), sortedText(open));
    expectSame("hidden cards", std::to_string(withFace(cards, false).size()), std::to_string(hidden));
    expectSame("the pile", TableGame::textOf("TextNumCardInDraw"), std::to_string(state.drawPile.size()));

    // Only the card's position is tested against the screen, so a card may still reach over the
    // edge.
    const engine::Rect screen{{}, engine::stage().visibleSize()};
    for (const VorlCard* card : cards) {
        const auto complain = [card](const char* how) {
            throw Fault(test::text(CardList{card->getCardValue()}) + how);
        };
        // Measured in a straight line to every other card, hidden ones included: 5 across and 5 up
        // is about 7.1 and too near, 6 and 6 is about 8.5 and passes.
        const auto covers = [card](const VorlCard* other) {
            return other != card && (other->worldPosition() - card->worldPosition()).length() < kLeastGap;
        };
        if (!screen.contains(card->worldPosition())) {
            complain(" lies off the screen");
        } else if (std::ranges::any_of(cards, covers)) {
            complain(" lies on another card");
        } else if (card->getCardIndex() != card->getCardValue() && card->isOpen()) {
            // A hidden card is exempt, since its value is not meant to be seen.
            complain(" shows another card's face");
        } else if (std::abs(card->turn()) > kSlack || std::abs(card->rotation()) > kSlack ||
                   card->scales().x != card->scales().y) {
            // Unequal horizontal and vertical scales count here too, not only a tilt.
            complain(" is askew");
        }
    }
}

// The row on screen mixes plain and taken cards while the server keeps them apart, so it is split
// before both parts are compared.
void auditUserHand(const HandCard& seat) {
    const CardRow& hand = TableGame::cardLayer().getListHandCardsMainUser();
    const HeldCards held = partTaken(hand);
    expectSame("the user's hand", sortedText(held.plain), sortedText(seat.hand));
    expectSame("the user's taken cards", sortedText(held.taken), sortedText(seat.getTakeCards()));

    // The slots depend on how many cards the row holds, and are matched to it by index.
    const CardSlots slots = TableGame::cardLayer().listPositionCardsOnHandAccordingNumberCards_Straight(
        static_cast<int>(hand.size()), false);
    for (std::size_t index = 0; index < hand.size(); ++index) {
        const engine::Vec2 offset = hand[index]->position() - slots[index].position;
        require(!hand[index]->isDragging(), "a card is dragged without a finger");
        // Sideways a card must keep to its slot; upwards it must stand out by more than the slack
        // exactly when it is selected. An offset of (0.4, 20) is right for a selected card only,
        // and (0.4, 0) for an unselected one only.
        require(std::abs(offset.x) < kSlack && (offset.y > kSlack) == hand[index]->isSelected(),
                "a card of the user's hand is not in its slot");
    }
}

void auditSeat(const HandCard& seat, bool handsAreOpen) {
    const std::string name = fmt::format("slot {}", seat.slot);
    const SeatCards& cards =
        TableGame::cardLayer().cardsAt(GPVorlSlotManager::getInstance()->getSlotOrderIdx(seat.slot));
    // Left unsorted on purpose of the check: discards must match in the order of the server's
    // list, and the next check wants that order to run from left to right as well.
    expectSame(name + ", discards", test::text(valuesOf(cards.discards)), test::text(seat.thrownCards));
    require(
        std::ranges::is_sorted(cards.discards, {}, [](const VorlCard* card) { return card->position().x; }),
        "a row of discards is out of order");
    if (handsAreOpen) {
        // With hands open, what a seat has left lies in endCards, hand and taken cards together,
        // so the checks of melds and hand rows below do not apply.
        expectSame(name + ", cards left", sortedText(valuesOf(cards.endCards)),
                   sortedText(RuleUtil::mergeCards(seat.hand, seat.getTakeCards())));
        return;
    }
    expectSame(name + ", melds", sortedText(cards.meldValues()), sortedText(seat.shownMelds));
    if (seat.isUser) {
        auditUserHand(seat);
    } else {
        // These cards are face down, so only their number is compared.
        expectSame(name + ", hidden cards", std::to_string(withFace(cards.hand, false).size()),
                   std::to_string(seat.hand.size()));
    }
}

std::string dollars(double money) {
    return GameUtils::MoneyFormat(money, "$");
}

void auditMoney(const MatchState& state, bool settled) {
    for (int slot = 0; slot < state.seatCount(); ++slot) {
        expectMoney(fmt::format("slot {}, money", slot), TableGame::moneyShown(slot), state.moneyOf(slot));
    }
    expectMoney("the bet", TableGame::textOf("TextBet"), state.matchBundle.bet);
    // The pot comes on screen with the first fees.
    if (state.matchBundle.isJackpot && state.jackpotPot > 0) {
        // After settlement the server's state may still hold the pot, but the label must read zero
        // once the table is out of its round. A pot of 3000 is thus expected as 3000 during the
        // round and as 0 after it.
        const bool claimed = settled && !TableGame::table()->inRound();
        expectMoney("the pot", TableGame::textOf("TextJackpotMoney"), claimed ? 0 : state.jackpotPot);
    }
    if (settled) {
        const UserData* user = UserData::getInstance();
        const LevelProgress progress = LevelProgress::ofUser();
        // Both sides are formatted first, so amounts that print alike count as equal.
        expectSame("the client's money", dollars(user->getMoney()), dollars(state.moneyOf(kUserSlot)));
        expectSame("the level", TableGame::textOf("TextLevel"), fmt::format("Lv. {}", progress.level));
        expectSame("the client's level", fmt::format("{} + {}", user->getLevel(), user->getLevelExp()),
                   fmt::format("{} + {}", progress.level, progress.experience));
    }
}

}  // namespace

// The short form is accepted from ten million up: 9,999,999 must be shown in full, 25,000,000 may
// be either. When neither form matches, the full one is reported as expected.
void expectMoney(const std::string& what, const std::string& shown, double money, const std::string& prefix) {
    constexpr double kAlwaysFits = 1e7;
    if (money < kAlwaysFits || shown != GameUtils::MoneyFormatShortCut(money, prefix)) {
        expectSame(what, shown, GameUtils::MoneyFormat(money, prefix));
    }
}

bool isTableAtRest() {
    const GPVorlScene* table = TableGame::table();
    // The table's own actions move nothing; they are the pauses between moves. The hourly bonus and the gift
    // read the clock, and the jackpot's background flickers, for as long as the table is open.
    const auto beatsForEver = [](const engine::Node& node) {
        return node.name() == "ButtonHourlyBonus" || node.name() == "ButtonVideoBonusReward" ||
               (node.name() == "bg" && node.parent() && node.parent()->name() == "LayoutJackpot");
    };
    // Climbs from the moving node until it meets the table, a node that never stops, or no parent
    // at all. Only the first counts, so an action on a child of ButtonHourlyBonus ends at that
    // button and does not disturb the rest.
    const auto liesOnTable = [&](const engine::Node& node) {
        const engine::Node* holder = &node;
        while (holder && holder != table && !beatsForEver(*holder)) {
            holder = holder->parent();
        }
        return holder == table && &node != table;
    };
    // The order matters: the card layer is asked for its hand only when a table is there and no
    // scene change is under way.
    return table && !engine::stage().isChangingScene() &&
           !engine::Scheduler::current()->isBusy(liesOnTable) &&
           std::ranges::none_of(TableGame::cardLayer().getListHandCardsMainUser(), &VorlCard::isDragging);
}

void auditUserMoney() {
    expectMoney("the user's money", TableGame::moneyShown(kUserSlot), TableGame::server().moneyOf(kUserSlot));
}

void auditScreen() {
    const MatchState& state = TableGame::server();
    if (state.matchPhase == MatchPhase::InfoSent) {
        // Before the deal no card may be face up yet, and the rows are not looked at.
        expectSame("open cards before the deal", sortedText(valuesOf(withFace(cardsOnScreen(), true))), "");
        return auditMoney(state, false);
    }
    const bool settled = state.matchPhase == MatchPhase::Finished;
    // The stage as a whole comes before the seats, so a stray card is reported even if no row
    // knows of it.
    auditAllCards(state, settled);
    for (const HandCard& seat : state.handCards) {
        auditSeat(seat, settled);
    }
    auditMoney(state, settled);
}

}  // namespace quav::soak
