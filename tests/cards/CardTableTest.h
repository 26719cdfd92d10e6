#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "common/Text.h"
#include "engine/input/Input.h"
#include "server/match/MatchState.h"
#include "support/game/StagedMatch.h"

namespace quav::test {

class CardTableTest : public ::testing::Test, public StagedMatch {
protected:
    /// The pictures as the player sees them: "?" for a back, and "*" after a taken card.
    static std::string seen(const CardRow& row) {
        std::string result;
        for (const VorlCard* card : row) {
            result += result.empty() ? "" : " ";
            result += card->isOpen() ? SvrCard::cardText(card->getCardIndex()) : "?";
            result += card->getHighLight() ? "*" : "";
        }
        return result;
    }

    std::string row(int place) const { return seen(cardLayer().cardsAt(place).hand); }
    std::string hand() const { return row(kUserPlace); }
    std::string discards(int place) const { return seen(cardLayer().cardsAt(place).discards); }
    std::string selection() const { return seen(selectedCards(cardLayer().getListHandCardsMainUser())); }
    static std::string notice() { return shown("LayoutNotify") ? textOf("TextNotify") : ""; }

    /// Every card of the hand lies in its slot, raised if it is selected.
    void expectHandAtRest() const {
        const CardRow& cards = cardLayer().getListHandCardsMainUser();
        const CardSlots slots = cardLayer().listPositionCardsOnHandAccordingNumberCards_Straight(
            static_cast<int>(cards.size()), false);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(seen({cards[i]}));
            EXPECT_FALSE(cards[i]->isDragging());
            EXPECT_NEAR(cards[i]->position().x, slots[i].position.x, 0.01);
            EXPECT_NEAR(cards[i]->position().y, slots[i].position.y + (cards[i]->isSelected() ? 18 : 0),
                        0.01);
            EXPECT_EQ(cards[i]->zOrder(), slots[i].zOrder);
            EXPECT_FLOAT_EQ(cards[i]->scale(), 1);
        }
    }

    /// Each open card of the row lies under its right neighbour, with its index clear.
    static void expectReadable(CardRow cards) {
        std::ranges::sort(cards, {}, [](const VorlCard* card) { return card->position().x; });
        for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
            SCOPED_TRACE(seen({cards[i]}));
            EXPECT_LT(cards[i]->zOrder(), cards[i + 1]->zOrder());
            if (cards[i]->isOpen()) {
                EXPECT_NEAR(cards[i + 1]->position().x - cards[i]->position().x, 25, 0.01);
            }
        }
    }
};

}  // namespace quav::test
