#pragma once

#include <string>
#include <vector>

#include "cards/GPVorlControlCardLayer.h"
#include "support/game/CardText.h"
#include "support/game/TableGame.h"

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

/// A table at which a position from the middle of a match takes the place of the dealt cards.
class StagedMatch : public TableGame {
public:
    using TableGame::TableGame;

    /// Returns when the user's hand has been revealed.
    void play(const Position& position);

    /// The card of the user's hand, and a point of it that no other card covers.
    static VorlCard& handCard(const std::string& name);
    static engine::Vec2 pointOn(const std::string& name);
    /// Each in turn, and lets it come to rest.
    void tapCards(const std::string& names);
    /// Steps until that button shows and the hand can be touched.
    void waitFor(std::string_view button);
    /// Waits for the throw step, selects the card and presses the button.
    void throwCard(const std::string& name);

private:
    static void stackServer(const Position& position);
    static void stackScreen();
};

}  // namespace quav::test
