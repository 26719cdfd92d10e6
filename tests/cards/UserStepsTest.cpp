/*
 * Drives the user through drawing, taking, throwing, showing and laying off by pressing buttons
 * and tapping cards, then compares the cards on the table with text. A test starts from a
 * Position, waits until the button of the wanted step is up, acts, and lets time run where cards
 * must settle. Tests built on LastTurn start later, at the point where melds are shown. Some tests
 * also read server(), to check that the table and the server agree.
 */
#include "cards/CardTableTest.h"

namespace quav::test {
namespace {

using UserSteps = CardTableTest;

// The top seat has thrown a card that fits the user's 5h 6h; the user began the round.
const Position kTakeOffered{
    .seats = {{"5h 6h As 3c 9d 10c Js Qd Kc", "2d"}, {"2s 2c 5s 5c 8c 8d Jh Jd Ks", "7h"}}, .pile = "4h"};

// The user's fourth turn, after the top seat has shown a run and a set.
const Position kLastTurn{.seats = {{"2c 2d 2h 8h 9h Qs 4d Kc Jd", "As Ac 3s"},
                                   {"3d 6c 10s", "Ad Ah 4s 9c", "7h 6h 5h | Qh Qd Qc"}},
                         .pile = "Ks",
                         .firstSlot = 1,
                         .turnsPlayed = 1};

class LastTurn : public CardTableTest {
protected:
    // The pile's Ks is drawn and thrown again, so a test body starts with the nine cards of the
    // position in hand, ButtonHa up and the suggested meld selected.
    LastTurn() {
        play(kLastTurn);
        waitFor("ButtonBocBai");
        press("ButtonBocBai");
        throwCard("Ks");
        waitFor("ButtonHa");
    }

    // Needs the suggested cards to be still selected: with a wrong card added ButtonHa gives a
    // notice, with none selected a question, and the step with ButtonGuiBai is not reached.
    void showSuggestion() {
        press("ButtonHa");
        waitFor("ButtonGuiBai");
    }
};

TEST_F(UserSteps, ADrawnCardJoinsItsMeld) {
    play(kTakeOffered);
    waitFor("ButtonTake");
    press("ButtonBocBai");
    // The offer and its hint must be gone as soon as the draw is pressed, before any time runs.
    EXPECT_FALSE(shown("ButtonTake"));
    EXPECT_FALSE(shown("LayoutEffectHint"));
    run(1);
    EXPECT_EQ(hand(), "6h 5h 4h As 3c 9d 10c Js Qd Kc");
    EXPECT_TRUE(handCard("4h").isVisible());
    EXPECT_EQ(discards(kTopPlace), "7h");
    expectHandAtRest();
}

TEST_F(UserSteps, ATakenCardIsMarkedAndItsMeldCannotBeBroken) {
    play(kTakeOffered);
    waitFor("ButtonTake");
    EXPECT_TRUE(shown("LayoutEffectHint"));
    press("ButtonTake");
    throwCard("6h");
    // Throwing 6h would leave 7h and 5h without a run, so all ten cards stay, with the taken 7h
    // marked by an asterisk.
    EXPECT_EQ(hand(), "7h* 6h 5h As 3c 9d 10c Js Qd Kc");
    EXPECT_EQ(notice(), quav::text(TextId::CannotThrow));
    EXPECT_TRUE(shown("ButtonDanh"));
    EXPECT_EQ(discards(kUserPlace), "");
    // The take also moves the user's own 2d to the top seat, where the taken 7h lay.
    EXPECT_EQ(discards(kTopPlace), "2d");
    expectHandAtRest();
}

TEST_F(UserSteps, TheDiscardThatMovesAfterATakeIsTheServersHoweverFastTheUserThrows) {
    play(kTakeOffered);
    waitFor("ButtonTake");
    // Both are read before the take: the card object that has to move (2d) and the spot of the 7h
    // it has to end on. Afterwards the user's last discard is Kc, which must not be the one that
    // moves.
    const VorlCard* moved = cardLayer().cardsAt(kUserPlace).discards.back();
    const engine::Vec2 takenFrom = cardLayer().cardsAt(kTopPlace).discards.back()->position();
    press("ButtonTake");
    runUntil([] { return shown("ButtonDanh"); });
    tap(pointOn("Kc"));
    tap(*shown("ButtonDanh"));
    run(0.5);

    EXPECT_EQ(discards(kUserPlace), "Kc");
    EXPECT_EQ(discards(kTopPlace), "2d");
    EXPECT_EQ(text(server().handCards[1].thrownCards), "2d");
    EXPECT_NEAR((moved->position() - takenFrom).length(), 0, 0.01);
    EXPECT_TRUE(moved->isDarkened());
}

TEST_F(UserSteps, CardsSelectedBeforeTheThrowStepAreTooMany) {
    play({.seats = {{"5h 6h As 3c 9d 10c Js Qd Kc"}, {"2s 2c 5s 5c 8c 8d Jh Jd Ks Kh"}}, .firstSlot = 1});
    waitFor("ButtonBocBai");
    // As and 3c are selected while the draw is still awaited. The selection outlives the switch to
    // the throw step, so the press finds two cards and throws neither.
    tapCards("As 3c");
    cardLayer().hintDanhBai(true);
    press("ButtonDanh");
    EXPECT_EQ(notice(), quav::text(TextId::ThrowOnlyOne));
    EXPECT_EQ(discards(kUserPlace), "");
}

TEST_F(LastTurn, AWrongShowIsRefusedAndTheSuggestionComesBack) {
    EXPECT_EQ(selection(), "2h 2d 2c");
    // Kc makes four cards of 2h 2d 2c, which are no meld. After the refusal the selection returns
    // to the three twos, without Kc.
    tapCards("Kc");
    press("ButtonHa");
    EXPECT_EQ(notice(), quav::text(TextId::CannotShow));
    run(0.6);
    EXPECT_EQ(selection(), "2h 2d 2c");

    showSuggestion();
    const SeatCards& user = cardLayer().cardsAt(kUserPlace);
    EXPECT_EQ(user.meldValues(), server().handCards[kUserSlot].shownMelds);
    EXPECT_EQ(hand(), "4d 8h 9h Jd Qs Kc");
    expectReadable(user.meldCards());
    expectReadable(user.discards);
    EXPECT_GT(user.meldCards().front()->position().x - user.discards.back()->position().x, 51);
}

TEST_F(LastTurn, ShowingNothingIsAskedAbout) {
    tapCards("2h 2d 2c");
    press("ButtonHa");
    press("ButtonNo");
    waitFor("ButtonHa");
    EXPECT_EQ(selection(), "2h 2d 2c");

    // After the answer No the suggestion is selected again, so ButtonXep has to clear it;
    // otherwise ButtonHa would show the twos instead of asking.
    press("ButtonXep");
    press("ButtonHa");
    press("ButtonYes");
    ASSERT_TRUE(runUntil([] { return cardLayer().actionMode() == ActionMode::Locked; }));
    EXPECT_EQ(seen(cardLayer().cardsAt(kUserPlace).endCards), "2c 2d 2h 4d 8h 9h Jd Qs Kc");
    EXPECT_TRUE(std::ranges::all_of(cardLayer().cardsAt(kUserPlace).endCards, &VorlCard::isDarkened));
}

TEST_F(LastTurn, LaidOffCardsJoinTheOtherSeatsMeldsInOrder) {
    showSuggestion();
    EXPECT_EQ(selection(), "8h 9h Qs");
    tapCards("Kc");
    press("ButtonGuiBai");
    EXPECT_EQ(notice(), quav::text(TextId::CannotLayOff));
    run(0.6);

    // Without the eight the nine does not fit, which only the server sees.
    tapCards("8h");
    press("ButtonGuiBai");
    waitFor("ButtonGuiBai");
    EXPECT_EQ(selection(), "8h 9h Qs");

    press("ButtonGuiBai");
    run(0.6);
    // 8h and 9h lengthen the run from 7h and Qs completes the queens, while the top seat's own
    // three cards stay hidden as question marks.
    EXPECT_EQ(row(kTopPlace), "9h 8h 7h 6h 5h Qh Qd Qc Qs ? ? ?");
    EXPECT_EQ(hand(), "4d Jd Kc");
    EXPECT_FALSE(shown("LayoutHint"));
    expectReadable(cardLayer().cardsAt(kTopPlace).hand);
}

TEST_F(LastTurn, LayingOffNothingIsAskedAbout) {
    showSuggestion();
    tapCards("8h 9h Qs");
    press("ButtonGuiBai");
    press("ButtonNo");
    run(0.6);
    EXPECT_EQ(selection(), "8h 9h Qs");

    press("ButtonXep");
    press("ButtonGuiBai");
    press("ButtonYes");
    ASSERT_TRUE(runUntil([] { return cardLayer().actionMode() == ActionMode::Locked; }));
    // The twos were shown before, so six of the nine cards are left to be laid open at the end.
    EXPECT_EQ(seen(cardLayer().cardsAt(kUserPlace).endCards), "4d 8h 9h Jd Qs Kc");
}

}  // namespace
}  // namespace quav::test
