// The table at the moments of a match, each reached by playing it.

#include <algorithm>

#include "cards/GPVorlControlCardLayer.h"
#include "gallery/Picture.h"
#include "server/match/MatchState.h"
#include "support/game/CrowdedTable.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"
#include "table/PlayerResultData.h"

namespace gallery {
namespace {

using quav::ActionMode, quav::CityType, quav::MatchPhase;
using quav::test::TableGame, quav::test::TablePlayer;

// Plays a game for the camera and notes how matches end. The members are built in the order of
// their declaration, so `camera` and `game` must stay ahead of `player`, which is built from the
// game. The listener holds `this`, so a session has to stay at its address.
struct Session {
    explicit Session(Camera& shooter)
        : camera(shooter), game(camera.engineOptions(), camera.language()), player(game) {
        player.setLongestFrame(0.1);
        game.listen([this](quav::MessageID id, const quav::JsonDocument& message) {
            const auto hasPoints = [](const quav::JsonValue& row) {
                return quav::PlayerResultData::fromJson(row).result_type == quav::VorlResultType::Normal;
            };
            // Assigned anew for each message, so the flag drops back to false with the next one.
            // The list is read only for EndMatch, and one row with a Normal result is enough.
            endedByPoints =
                id == quav::MessageID::EndMatch &&
                std::ranges::any_of(quav::JsonHelper::getArray(message, "list_player_data"), hasPoints);
        });
    }

    void saveAfter(double seconds, const std::string& moment) {
        player.wait(seconds);
        camera.save(moment);
    }

    void playUntil(MatchPhase phase) {
        player.playUntil([=] { return TableGame::server().matchPhase == phase; });
    }

    void playUntil(ActionMode step) {
        // The action mode alone does not end the wait: the player must also be asked at that
        // moment.
        player.playUntil(
            [=] { return TablePlayer::isAsked() && TableGame::cardLayer().actionMode() == step; });
    }

    Camera& camera;
    TableGame game;
    TablePlayer player;
    // Until the next message.
    bool endedByPoints = false;
};

const Picture kMatch("table", everyScreen(), [](Camera& camera) {
    Session session(camera);
    session.game.sitDown(CityType::FourSeats);
    // The left seat plays first, and its worst card is a king that the user can take. Moments that this
    // match does not bring about come from the next ones.
    session.game.stackNextDeal(
        {.hands = {"Ks Kc 6c 7c 8c Ah 9s Jd 10h", "2h 3h 4h 2s 2c 5d 5s 3c 3d Kd"}, .firstSlot = 1});
    session.playUntil(MatchPhase::Dealt);
    session.saveAfter(0.7, "deal");
    session.playUntil(ActionMode::DrawOrTake);
    session.saveAfter(1.5, "draw-or-take");
    // Saved once before this act and once 0.65 seconds after it, so the two pictures show both
    // sides of the same choice.
    session.player.act();
    session.saveAfter(0.65, "take");
    session.playUntil(ActionMode::Throw);
    session.saveAfter(2, "throw");
    session.playUntil(ActionMode::Draw);
    session.saveAfter(0.5, "draw");
    session.playUntil(ActionMode::Show);
    session.saveAfter(0.5, "show");
    session.playUntil(ActionMode::Give);
    session.saveAfter(0.5, "lay-off");
    // Waits for the flag instead of a phase, so a match that ends without a Normal result is
    // played past and a later one supplies the ranks.
    session.player.playUntil([&] { return session.endedByPoints; });
    session.saveAfter(4, "ranks");
    // The waits add up: this comes 2.5 seconds after "ranks", so about 6.5 seconds after the end
    // of the match.
    session.saveAfter(2.5, "payment");
    session.player.playUntil(TablePlayer::isInBreak);
    session.saveAfter(1, "break");
});

const Picture kJackpot("table-jackpot", everyScreen(), [](Camera& camera) {
    Session session(camera);
    session.game.sitDown(CityType::Jackpot, 1'000'000, TableGame::kMoney, 6);
    session.game.stackNextDeal({.hands = {TableGame::kWinningHand}});
    session.playUntil(MatchPhase::InfoSent);
    session.saveAfter(1.2, "fees");
    session.playUntil(MatchPhase::Finished);
    session.saveAfter(3.4, "instant-win");
    // The second deal is stacked only once the first match has reached its break.
    session.player.playUntil(TablePlayer::isInBreak);

    session.game.stackNextDeal({.hands = {TableGame::kWinningHand}});
    // Waiting for Dealt first makes sure that the Finished below belongs to this match and not to
    // the one before.
    session.playUntil(MatchPhase::Dealt);
    session.playUntil(MatchPhase::Finished);
    session.saveAfter(14, "pot");
    session.saveAfter(1.4, "claim");
});

// No session is needed, as nothing is played up to a moment. The single save has no name, so the
// files are called "table-crowded-en-16x9.png" and the like.
const Picture kCrowded("table-crowded", everyScreen(), [](Camera& camera) {
    TableGame game(camera.engineOptions(), camera.language());
    showCrowdedTable(game);
    camera.save();
});

}  // namespace
}  // namespace gallery
