/*
 * Shows moves of all seats directly on the card layer and checks the rows that result: which cards
 * are open, in what order, and whether their indexes can be read. Takes, shown melds, lay-offs and
 * the end of the match are issued by hand, often before the previous movement has finished, and
 * time is then run on until the cards rest. An instant win is played through the real buttons
 * instead, and the deal is tested on a dealer layer of its own.
 */
#include "cards/CardTableTest.h"
#include "cards/GPVorlDealCardLayer.h"
#include "engine/ui/Widget.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "table/GPVorlUserSlotNode.h"
#include "table/ScoreBoxNode.h"

namespace quav::test {
namespace {

// The server waits for the user's throw, so the other seats' moves can be shown by hand.
class TableRows : public CardTableTest {
protected:
    TableRows() {
        play({.seats = {{"8h 9h 10h Jh 2c 2d 2h 4d Kc Ks", "As"},
                        {"3s 4s 5s 6s 8s 9s Js Qs Kh", "Ac"},
                        {"3c 4c 5c 6c 8c 9c Jc Qc 3h", "Ad"},
                        {"3d 5d 6d 7d 9d 10d Jd Qd Qh", "7h"}}});
        waitFor("ButtonDanh");
    }

    // Rows are addressed by their place on the screen, but lay-offs and results name the slot of a
    // seat, so the tests have to translate.
    static int slotAt(int place) { return GPVorlSlotManager::getInstance()->getSlotIdx(place); }

    // Counts cards wherever they hang in the scene, including those in flight that belong to no
    // row.
    static std::size_t cardsOnStage() {
        return std::ranges::count_if(shownNodes(),
                                     [](engine::Node* n) { return dynamic_cast<VorlCard*>(n); });
    }
};

TEST_F(TableRows, AnotherSeatsOpenCardsStayTogetherAndReadable) {
    cardLayer().takeCard(kTopPlace, kRightPlace, card("7h"), kUserPlace);
    run(1.5);
    EXPECT_EQ(row(kTopPlace), "7h* ? ? ? ? ? ? ? ? ?");
    // The 7h has left this row, and the As that was staged with the user's seat has taken its
    // place.
    EXPECT_EQ(discards(kRightPlace), "As");
    expectReadable(cardLayer().cardsAt(kTopPlace).hand);

    // It lays off before the cards it has shown have turned up.
    cardLayer().showCardsQorn(kTopPlace, melds("5c 4c 3c | 7h 7c 7s"));
    run(0.3);
    // The 7d joins meld 1, the sevens, and comes out of the seat's own nine backs: 3 + 4 open
    // cards and 3 backs still make ten.
    cardLayer().giveCards({{cards("7d"), slotAt(kTopPlace), 1}}, kTopPlace);
    run(1);
    EXPECT_EQ(row(kTopPlace), "5c 4c 3c 7h* 7d 7c 7s ? ? ?");
    expectReadable(cardLayer().cardsAt(kTopPlace).hand);

    // A later show names the earlier melds again.
    cardLayer().showCardsQorn(kTopPlace, melds("3c 4c 5c | 7h 7c 7s 7d | Jc 10c 9c"));
    run(1);
    EXPECT_EQ(row(kTopPlace), "5c 4c 3c 7h* 7d 7c 7s Jc 10c 9c");
}

TEST_F(TableRows, ACardLaidOffOntoTheUsersMeldMakesRoomInTheRow) {
    cardLayer().showCardsQorn(kUserPlace, melds("Jh 10h 9h 8h | 2h 2d 2c"));
    // The run is laid from high to low, so the queen goes to the front and the whole row has to
    // shift. The giver drops from nine backs to eight.
    cardLayer().giveCards({{cards("Qh"), kUserSlot, 0}}, kRightPlace);
    run(1);
    const CardRow shownCards = cardLayer().cardsAt(kUserPlace).meldCards();
    EXPECT_EQ(seen(shownCards), "Qh Jh 10h 9h 8h 2h 2d 2c");
    EXPECT_EQ(row(kRightPlace), "? ? ? ? ? ? ? ?");
    expectReadable(shownCards);
}

TEST_F(TableRows, ARowOfThirteenIsReadableAtEveryPlaceAndClearsAway) {
    for (const int place : {kRightPlace, kTopPlace, kLeftPlace}) {
        SCOPED_TRACE(place);
        cardLayer().showCardsQorn(place, melds("As 2s 3s 4s 5s 6s 7s 8s 9s"));
        // Four cards given out of order must be sorted into the run: 9 + 4 = 13 cards in one row.
        cardLayer().giveCards({{cards("Qs 10s Ks Js"), slotAt(place), 0}}, kUserPlace);
        run(1);
        EXPECT_EQ(row(place), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
        expectReadable(cardLayer().cardsAt(place).hand);
    }

    // Those cards lie in two rows each, and one more is on its way into the hand.
    cardLayer().takeCard(kUserPlace, kLeftPlace, card("Ac"), kTopPlace);
    // The card in flight must vanish as well; arriving after the reset, it would be left on the
    // empty table.
    cardLayer().reset();
    run(3);
    EXPECT_EQ(cardsOnStage(), 0u);
}

TEST_F(TableRows, TheEndOpensEveryHandAndScoresThoseThatShowedAMeld) {
    cardLayer().showCardsQorn(kLeftPlace, melds("6s 5s 4s 3s"));
    cardLayer().showCardsQorn(kRightPlace, melds("Qd Jd 10d 9d"));
    run(1);
    const auto result = [](int place, VorlResultType type, const char* rest) {
        PlayerResultData data;
        data.player_index = slotAt(place);
        data.result_type = type;
        data.hand_cards = cards(rest);
        return data;
    };
    cardLayer().matchEnd(result(kRightPlace, VorlResultType::Normal, "5d Qh 3d 7d 6d"),
                         {result(kLeftPlace, VorlResultType::Normal, "Qs 8s 9s Kh Js"),
                          result(kTopPlace, VorlResultType::Mom, "3c 4c 5c 6c 8c 9c Jc Qc 3h")});
    run(1);

    // The remaining cards are given unsorted. They follow the shown meld, falling at the right
    // place and rising at the left.
    EXPECT_EQ(row(kRightPlace), "Qd Jd 10d 9d Qh 7d 6d 5d 3d");
    EXPECT_EQ(row(kLeftPlace), "6s 5s 4s 3s 8s 9s Js Qs Kh");
    for (const int place : {kRightPlace, kTopPlace, kLeftPlace}) {
        SCOPED_TRACE(place);
        const SeatCards& seat = cardLayer().cardsAt(place);
        const bool scored = place != kTopPlace;
        expectReadable(seat.hand);
        // In a scored row four of the nine cards are dark, as many as its shown meld has, and five
        // stay bright. The seat without a meld has all nine darkened.
        EXPECT_EQ(std::ranges::count_if(seat.hand, &VorlCard::isDarkened), scored ? 4 : 9);

        ScoreBoxNode* box = table()->getInterfaceLayer()->getSlotNode(slotAt(place))->getScoreBoxNode();
        EXPECT_EQ(box->isShown(), scored);
        if (scored) {
            // The box lies past the last card, to the right of it at the left place and to the
            // left of it at the right place. The sign is turned so that one limit of 48 serves
            // both.
            const float beyondRow = box->worldPosition().x - seat.hand.back()->worldPosition().x;
            EXPECT_GT(place == kLeftPlace ? beyondRow : -beyondRow, 48);
        }
    }
    // After the end the user's cards no longer react to taps.
    tapCards("Kc");
    EXPECT_EQ(selection(), "");
}

using InstantWin = CardTableTest;

// With the 7h the user holds 5h 6h 7h, three twos and 9s 10s Js, nine melded cards, and the Kd is
// left over. The hand itself ends up empty because its cards move to the meld row and the end
// cards.
TEST_F(InstantWin, TheWinnersMeldsAreLaidDownAndAllElseIsDarkened) {
    play({.seats = {{"5h 6h 2c 2d 2h 9s 10s Js Kd", "As"}, {"2s 3c 5s 5c 8c 8d Jh Jd Ks", "7h"}}});
    waitFor("ButtonTake");
    press("ButtonTake");
    run(4);

    const SeatCards& user = cardLayer().cardsAt(kUserPlace);
    EXPECT_EQ(user.meldValues(), server().handCards[kUserSlot].shownMelds);
    EXPECT_EQ(text(partTaken(user.meldCards()).taken), "7h");
    EXPECT_TRUE(std::ranges::none_of(user.meldCards(), &VorlCard::isDarkened));
    EXPECT_EQ(seen(user.endCards), "Kd");
    EXPECT_EQ(hand(), "");
    EXPECT_EQ(row(kTopPlace), "Ks Jh Jd 8d 8c 5c 5s 3c 2s");
    EXPECT_TRUE(std::ranges::all_of(cardLayer().cardsAt(kTopPlace).hand, &VorlCard::isDarkened));
}

TEST(Deal, CardsLeaveInTurnFromTheFirstSeatAndItFinishesOnce) {
    RunningGame game;
    engine::Scene& scene = game.startOnEmptyScene();
    auto* dealer =
        GPVorlDealCardLayer::createLayerForGame(scene.size(), 1, {}, {{}, {}}, kUserPlace, {500, 300}, 0);
    scene.addChild(dealer);
    int flown = 0;
    int finished = 0;
    dealer->setDealCardCallback(
        nullptr, [&] { ++flown; }, [&] { ++finished; });
    // Nine places at the bottom and ten at the top, where the deal starts, make 19 cards; the
    // other two seats get none.
    dealer->setPosDealCardLayer(
        {CardSlots(9, {.position = {500, 80}}), {}, CardSlots(10, {.position = {500, 550}}), {}}, kTopPlace);

    dealer->playDealCardAnimation();
    game.run(0.5);
    const auto cardsAt = [&](float y) {
        // The narrow tolerance leaves out cards still in flight: after half a second 16 have left
        // but 3 + 3 have arrived, so 10 are on their way.
        return std::ranges::count_if(dealer->children().front()->children(), [y](const engine::Node* card) {
            return std::abs(card->position().y - y) < 0.001f;
        });
    };
    EXPECT_EQ(flown, 16);
    EXPECT_EQ(cardsAt(550), 3);
    EXPECT_EQ(cardsAt(80), 3);

    // A second deal replaces one that still runs.
    flown = 0;
    // The first deal still had three cards to send. Had it gone on, flown would reach 22 and the
    // end would be reported twice.
    dealer->playDealCardAnimation();
    game.run(0.8);
    EXPECT_EQ(finished, 0);
    game.run(2);
    EXPECT_EQ(flown, 19);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace quav::test
