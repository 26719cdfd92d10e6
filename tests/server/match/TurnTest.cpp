/*
 * Plays single turns by putting the table in a chosen state and sending the requests that a client
 * would. A turn runs through begin, take or draw, throw, show and lay-off; offer puts a seat
 * straight into one of these steps, so no play is needed before it. After a move the server waits
 * for the matching Done request before it goes on, which is why many requests come in pairs. Hands
 * are overwritten freely, so one card may be held by several seats.
 */
#include "support/game/MatchTest.h"

namespace quav::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Four seats that play in the order 0, 3, 2, 1.
class Turn : public MatchTest {
protected:
    Turn() {
        sitDown(CityType::FourSeats);
        deal();
    }

    // Expects this one answer and no other, so a move that also sets off something else fails
    // here.
    bool accepted(MessageID answer) {
        EXPECT_EQ(exchange(), Ids{answer});
        return JsonHelper::getBool(last(answer), "action_result");
    }

    // The default of -99 is no slot, so a missing key cannot pass for a real value.
    int number(MessageID id, const char* key) const { return JsonHelper::getInt(last(id), key, -99); }
};

TEST_F(Turn, TheFirstSeatOnlyThrowsAndABotMovesAfterAPause) {
    // With ten cards the opening seat has nothing to draw, so its turn goes straight to the throw.
    seat(0).hand = cards("As Ac 3d 5h 7s 9c Jd Kh 2c 8d");
    MessageSender::requestDealCardFinish();
    exchange();
    EXPECT_EQ(lastText(BeginTurn), R"({"message_id":108,"player_index":0,"is_user":true})");
    MessageSender::requestBeginTurnFinish(0);
    EXPECT_EQ(exchange(), Ids{TurnStepThrowCard});
    MessageSender::requestThrowCard(card("Kh"));
    EXPECT_TRUE(accepted(ThrowCardAnswer));

    // Kh completes this seat's Ks Kc, so the bot takes it instead of drawing, and the user pays a
    // bet for it.
    seat(3).hand = cards("Ks Kc 2d 4h 6s 8c 10d Qs 3s");
    MessageSender::requestThrowCardDone(0);
    MessageSender::requestBeginTurnFinish(3);
    EXPECT_EQ(exchange(0.28), (Ids{BeginTurn, TurnStepGetCard}));
    // Kh is sent as 51: the twelve ranks below it times four, plus 3 for hearts.
    EXPECT_EQ(lastText(TurnStepGetCard),
              R"({"message_id":112,"player_index":3,"previous_player_index":0,"previous_player_card":51})");
    EXPECT_EQ(exchange(0.26), Ids{GetCardAnswer});
    EXPECT_EQ(number(GetCardAnswer, "taken_player_index"), 0);
    EXPECT_EQ(money(), kMoney - kBet);
}

TEST_F(Turn, AtTheHardLevelOnlyTheBotBeforeTheUserWithholdsACard) {
    table().hardMode = BotHelper::kLevelHard;
    // Seat 1 plays just before the user, whose Kc Kd wait for Ks, so it throws 8d. Seats 2 and 3
    // throw the king although the seat after each of them holds the same pair.
    for (const auto& [slot, thrown] : {std::pair{1, "8d"}, {2, "Ks"}, {3, "Ks"}}) {
        for (HandCard& player : table().handCards) {
            player.hand = cards(player.slot == slot ? "2c 8d Ks" : "Kc Kd 4h");
        }
        offer(slot, TurnStep::GetCard);
        MessageSender::requestGetCardDone(slot);
        exchange(1);
        EXPECT_EQ(text(seat(slot).thrownCards), thrown) << slot;
    }
}

TEST_F(Turn, TheFourthThrowLeadsToTheShowAndOnlyAMeldOnToTheLayOffs) {
    for (const auto& [shown, next] : {std::pair{"", BeginTurn}, {"5h 6h 7h", TurnStepGiveCard}}) {
        seat(0).hand = cards("5h 6h 7h 8s Kd");
        // Three discards already lie here, so Kd is the fourth and leads to the show.
        seat(0).thrownCards = cards("As Ac Ad");
        seat(2).shownMelds = melds("9s 10s Js");
        offer(0, TurnStep::ThrowCard);
        MessageSender::requestThrowCard(card("Kd"));
        MessageSender::requestThrowCardDone(0);
        MessageSender::requestShowCard(melds(shown));
        MessageSender::requestShowCardDone(0);
        // With no meld shown the turn passes on. With one, the 8s left in hand can join seat 2's
        // spades, so lay-offs are offered.
        EXPECT_EQ(exchange(), (Ids{ThrowCardAnswer, TurnStepShowCard, ShowCardAnswer, next}));
        EXPECT_EQ(text(JsonHelper::getIntLists(last(TurnStepShowCard), "list_combination")), "7h 6h 5h");
    }
    // This is left from the second pass: 28 is 8s, meant for the first meld of seat 2.
    EXPECT_THAT(lastText(TurnStepGiveCard),
                testing::EndsWith(R"([{"give_card_values":[28],"give_card_player_index":2,)"
                                  R"("give_card_player_combination_index":0}]})"));
}

TEST_F(Turn, TheBestInstantWinOfTheDealEndsTheMatchAndTheEarlierSeatWinsATie) {
    seat(0).hand = cards("As 2s 3s 5c 5d 5h Jd Qd Kd 9h");
    // All ranks differ and cards of one suit lie three apart, so no two cards here could share a
    // meld. Seat 2 beats the equal hand of seat 1 because play runs 0, 3, 2, 1, and this hand also
    // outranks seat 0's three full melds.
    seat(1).hand = seat(2).hand = cards("As 4s 7s 10s 2c 5c 8c 3d 6d");
    MessageSender::requestDealCardFinish();
    EXPECT_EQ(exchange(), Ids{EndMatch});
    EXPECT_THAT(column(EndMatch, "result_type"), ElementsAre(6, 6, 3, 6));
}

TEST_F(Turn, ATakeCostsMoreEachTimeAndMovesTheFirstSeatsDiscard) {
    table().roundStartIndex = 1;
    seat(0).hand = cards("5h 6h Ks Kc 2d 9s Jc 4c");
    // One card taken earlier makes the next take the second, at two bets instead of one.
    seat(0).takenCards = cards("Kd");
    seat(1).thrownCards = cards("3c 7h");
    seat(3).thrownCards = cards("As Ac Ad 10h");
    const double payerMoney = table().bot(1).money;
    offer(0, TurnStep::GetCard);
    MessageSender::requestGetCard(1);
    exchange();

    EXPECT_EQ(text(seat(0).takenCards), "Kd 7h");
    // Seat 1 loses 7h and receives 10h, the last discard of seat 3, so its row keeps its length.
    EXPECT_EQ(text(seat(1).thrownCards), "3c 10h");
    EXPECT_EQ(text(seat(3).thrownCards), "As Ac Ad");
    EXPECT_EQ(money(), kMoney + 2 * kBet);
    EXPECT_EQ(table().bot(1).money, payerMoney - 2 * kBet);
    EXPECT_THAT(
        lastText(GetCardAnswer),
        testing::AllOf(
            testing::StartsWith(
                R"({"message_id":114,"player_index":0,"card_value":27,"reward_money":2000.0,"taken_player_index":1,)"),
            testing::EndsWith(
                R"("swap_card_player_index":3,"swap_card":39,"rejoin_math":true,"start_round_index":2})")));
}

TEST_F(Turn, AForbiddenOrEmptyTakeIsADrawAndAnEmptyPileGivesNothing) {
    table().drawPile = cards("2c 3c");
    // Qs fits no meld and the empty row has nothing to take, so both requests become draws from
    // the back of the pile. The two passes use up its two cards, and the request after the loop
    // finds it empty.
    for (const char* row : {"Qs", ""}) {
        seat(0).hand = cards("5h 6h 9s");
        seat(1).thrownCards = cards(row);
        const CardValue top = table().drawPile.back();
        offer(0, TurnStep::GetCard);
        MessageSender::requestGetCard(1);
        exchange();
        EXPECT_EQ(number(GetCardAnswer, "taken_player_index"), kNoSlot);
        EXPECT_EQ(seat(0).hand.back(), top);
    }
    offer(0, TurnStep::GetCard);
    MessageSender::requestGetCard(MessageSender::kDrawFromPile);
    EXPECT_THAT(exchange(), IsEmpty());
}

TEST_F(Turn, MovesAndAcknowledgementsOutsideTheirStepAreIgnored) {
    offer(0, TurnStep::GetCard);
    MessageSender::requestThrowCard(seat(0).hand.front());
    MessageSender::requestShowCard({});
    MessageSender::requestGiveCard({});
    MessageSender::requestThrowCardDone(0);
    // The right kind of acknowledgement, but from a seat whose turn it is not.
    MessageSender::requestGetCardDone(1);
    EXPECT_THAT(exchange(), IsEmpty());
    // Now a bot is to move, and the user's draw must not be taken for the bot's.
    offer(3, TurnStep::GetCard);
    MessageSender::requestGetCard(MessageSender::kDrawFromPile);
    EXPECT_THAT(exchange(), IsEmpty());
}

TEST_F(Turn, AShowMustUseEveryTakenCardOnceAndOnlyCardsThatAreHeld) {
    seat(0).hand = cards("5h 6h 8h 9h 10h 5s 5c 2d");
    seat(0).takenCards = cards("7h Jh");
    offer(0, TurnStep::ShowCard);
    // In turn: no taken card used; Jh missing; both taken cards in a single meld; a group that is
    // no meld; 5d, which is not held; 5h used twice.
    for (const char* wrong : {"", "5h 6h 7h", "7h 8h 9h 10h Jh", "5h 6h 7h | 9h 10h Jh | 5s 5c 2d",
                              "5h 6h 7h | 9h 10h Jh | 5s 5c 5d", "5h 6h 7h | 9h 10h Jh | 5s 5c 5h"}) {
        MessageSender::requestShowCard(melds(wrong));
        EXPECT_FALSE(accepted(ShowCardAnswer)) << wrong;
    }
    MessageSender::requestShowCard(melds("5h 6h 7h | 9h 10h Jh"));
    EXPECT_TRUE(accepted(ShowCardAnswer));
    EXPECT_EQ(text(seat(0).hand), "8h 5s 5c 2d");
}

TEST_F(Turn, LayOffsPassOrFailTogetherAndTheLastCardWinsOnce) {
    seat(0).hand = cards("4h 8h");
    seat(0).shownMelds = melds("8s 8c 8d");
    seat(2).shownMelds = melds("5h 6h 7h | Js Jc Jd");
    offer(0, TurnStep::GiveCard);
    const PointGiveServerDefine low{cards("4h"), 2, 0}, high{cards("8h"), 2, 0};
    // In turn: 8h, already used by the lay-off sent before it; Jh, which is not held; 4h on the
    // jacks; a meld and a seat that do not exist; negative indexes.
    const PointGiveServerDefine wrongs[] = {{cards("8h"), 0, 0}, {cards("Jh"), 2, 1}, {cards("4h"), 2, 1},
                                            {cards("4h"), 2, 2}, {cards("4h"), 4, 0}, {cards("4h"), -1, -1}};
    for (const PointGiveServerDefine& wrong : wrongs) {
        MessageSender::requestGiveCard({high, wrong});
        EXPECT_FALSE(accepted(GiveCardAnswer)) << text(wrong.cards);
    }
    // The same 8h is accepted now, which proves that the failed requests left it in hand.
    MessageSender::requestGiveCard({high, low});
    EXPECT_TRUE(accepted(GiveCardAnswer));
    EXPECT_EQ(text(seat(2).shownMelds[0]), "5h 6h 7h 8h 4h");

    MessageSender::requestGiveCardDone(0);
    // The hand is empty, so the first acknowledgement ends the match; neither this repeat nor the
    // turn request may end it again.
    MessageSender::requestGiveCardDone(0);
    MessageSender::requestBeginTurnFinish(0);
    EXPECT_EQ(exchange(), Ids{EndMatch});
    EXPECT_THAT(column(EndMatch, "result_type"), ElementsAre(2, 6, 6, 6));
}

TEST_F(Turn, TheSeatThatFeedsAThirdTakePaysForAll) {
    seat(0).hand = cards("5h 6h Ks Kc 2d 2c 9s");
    seat(0).takenCards = cards("Kd 2h");
    seat(1).thrownCards = cards("7h");
    offer(0, TurnStep::GetCard);
    MessageSender::requestGetCard(1);
    MessageSender::requestGetCardDone(0);
    EXPECT_EQ(exchange(), (Ids{GetCardAnswer, EndMatch}));
    // Seat 1 pays 5 bets for each of the three losers, itself included. It also ranks last, behind
    // the two that pay nothing and share a place.
    EXPECT_THAT(column(EndMatch, "reward_money"), ElementsAre(15000, -15000, 0, 0));
    EXPECT_THAT(column(EndMatch, "result_type"), ElementsAre(2, 5, -1, -1));
    EXPECT_THAT(column(EndMatch, "win_order"), ElementsAre(0, 2, 1, 1));
}

}  // namespace
}  // namespace quav::test
