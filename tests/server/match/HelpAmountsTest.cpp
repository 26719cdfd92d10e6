// The amounts that the help pages promise, held against what a table of four really pays.

#include <fmt/core.h>

#include "common/Text.h"
#include "common/TextManager.h"
#include "support/game/MatchTest.h"

namespace quav::test {
namespace {

using enum TextId;

// Every test starts from a freshly dealt table of four and turns the money that really moved back
// into bets.
class HelpAmounts : public MatchTest {
protected:
    static constexpr int kLosers = 3;

    HelpAmounts() {
        sitDown(CityType::FourSeats);
        deal();
    }

    // A loser's reward is negative, so the sign is turned to give the price paid.
    double paidBy(int slot) const { return -column(EndMatch, "reward_money").at(slot); }

    static void expectTold(TextId line, double amount) {
        for (const auto& [language, unit] :
             {std::pair{Language::English, "bet"}, {Language::Vietnamese, "cược"}}) {
            TextManager::getInstance()->setLanguageType(language);
            // The space before the number keeps 5 from matching inside 15; 2000 at a bet of 1000
            // is sought as " 2 bet".
            EXPECT_THAT(quav::text(line), testing::HasSubstr(fmt::format(" {:g} {}", amount / kBet, unit)));
        }
    }
};

TEST_F(HelpAmounts, Takes) {
    seat(0).hand = cards("5h 6h Ks Kc 2d 2c 9s Jc 4c");
    seat(1).thrownCards = cards("7h Kd 2h");
    // Takes come from the back of seat 1's row: 2h joins the twos, Kd the kings, then 7h the run.
    // They add up over the passes, so the order of the lines matters.
    for (const TextId line : {HelpFirstTakePays, HelpSecondTakePays, HelpThirdTakePays}) {
        const double before = money();
        table().roundStartIndex = 0;
        offer(0, TurnStep::GetCard);
        MessageSender::requestGetCard(1);
        exchange();
        expectTold(line, money() - before);
    }
}

TEST_F(HelpAmounts, InstantWins) {
    using enum VorlResultType;
    for (const auto& [type, line] : {std::pair{U, HelpUPays}, {UKhan, HelpUPays}, {UTron, HelpUTronPays}}) {
        manager().logicEndMatchInstance(0, type);
        exchange();
        expectTold(line, paidBy(1));
    }
    for (const auto& [type, line] : {std::pair{U, HelpDenUPays}, {UTron, HelpDenUTronPays}}) {
        manager().logicEndMatchSpecial(1, 0, type);
        exchange();
        // Seat 1 pays for three losers here, while the help gives one loser's share: 15 bets paid
        // stand for 5.
        expectTold(line, paidBy(1) / kLosers);
    }
}

TEST_F(HelpAmounts, Ranks) {
    // With the same meld shown by all, only the card left ranks the seats, so they finish in slot
    // order.
    constexpr std::array kCardsLeft{"As", "2s", "3s", "4s"};
    for (HandCard& player : table().handCards) {
        player.hand = cards(kCardsLeft[player.slot]);
        player.shownMelds = melds("Js Qs Ks");
    }
    manager().logicEndMatch();
    exchange();
    expectTold(HelpSecondPays, paidBy(1));
    expectTold(HelpThirdPays, paidBy(2));
    expectTold(HelpLastPays, paidBy(3));

    seat(1).shownMelds.clear();
    manager().logicEndMatch();
    exchange();
    expectTold(HelpMomPays, paidBy(1));
}

}  // namespace
}  // namespace quav::test
