#pragma once

#include <string>
#include <vector>

#include "cards/GPVorlControlCardLayer.h"
#include "support/game/CardText.h"
#include "support/game/RunningGame.h"

namespace quav {
class GPVorlScene;
struct MatchState;
}  // namespace quav

namespace quav::test {

/// A match in progress, with its cards written as in CardText.h.
struct Position {
    struct Seat {
        std::string hand;
        std::string discards = {};
        std::string melds = {};
    };

    /// By slot. The turn goes down the slots: the user may take slot 1's discard.
    std::vector<Seat> seats;
    /// The next cards to be drawn.
    std::string pile = {};
    /// The slot that began the round, and how many seats have played since.
    int firstSlot = kUserSlot;
    int turnsPlayed = 0;
};

/// The real table and server, with a chosen position in place of the dealt cards.
class StagedMatch : public RunningGame {
public:
    using RunningGame::RunningGame;

    /// Returns when the user's hand has been revealed.
    void play(const Position& position);

    GPVorlScene& scene() const { return *_scene; }
    GPVorlControlCardLayer& layer() const;
    static MatchState& server();

    /// The card of the user's hand, and a point of it that no other card covers.
    VorlCard& handCard(const std::string& name) const;
    engine::Vec2 pointOn(const std::string& name) const;
    /// Each in turn, and lets it come to rest.
    void tapCards(const std::string& names);
    /// Steps until that button shows and the hand can be touched.
    void waitFor(std::string_view button);

private:
    void sitDown(int seatCount);
    void stackServer(const Position& position);
    void stackScreen();

    GPVorlScene* _scene = nullptr;
};

}  // namespace quav::test
