#pragma once

#include <string>
#include <vector>

#include "rules/CardValue.h"
#include "server/profile/CityType.h"
#include "support/game/RunningGame.h"

namespace quav {
class GPVorlControlCardLayer;
class GPVorlInterfaceLayer;
class GPVorlScene;
struct MatchState;
}  // namespace quav

namespace quav::test {

/// A deal laid out beforehand, in the notation of CardText.h. What it leaves open is filled from the rest
/// of the pack, the same way every time.
struct StackedDeal {
    /// By slot: ten cards for the first seat, nine for the others.
    std::vector<std::string> hands = {};
    /// In the order they are drawn.
    std::string pile = {};
    int firstSlot = 0;
};

/// The whole game, with a short cut to a table.
///
///     TableGame game;
///     game.sitDown(CityType::TwoSeats);
///     TablePlayer(game).playUntilBreak();
class TableGame : public RunningGame {
public:
    static constexpr double kBet = 10'000;
    static constexpr double kMoney = 20'000'000;
    /// Ten cards that win at the deal.
    static constexpr const char* kWinningHand = "3h 4h 5h 9s 9c 9d Jc Qc Kc 2s";

    explicit TableGame(const engine::testing::HeadlessOptions& options = {},
                       Language language = Language::Vietnamese);
    ~TableGame();

    /// From the start or from the lobby: joins with that balance, at a table that is the user's from now on.
    void sitDown(CityType city, double bet = kBet, double money = kMoney, int table = 1);
    /// For the next match to start at this table.
    void stackNextDeal(const StackedDeal& deal);

    /// Null unless the table is the running scene.
    static GPVorlScene* table();
    /// These require a table.
    static GPVorlControlCardLayer& cardLayer();
    static GPVorlInterfaceLayer& hud();
    static MatchState& server();
    /// What the panel of that seat says.
    static std::string moneyShown(int slot);

private:
    void swapHand(MessageID id, const JsonDocument& message);

    /// By slot, until they are dealt.
    std::vector<CardList> _stackedHands;
    CardList _stackedPile;
};

}  // namespace quav::test
