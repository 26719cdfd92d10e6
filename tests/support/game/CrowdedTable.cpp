/*
 * Fills each place at a table with melds, discards and laid-off cards by driving the card layer
 * directly instead of playing the turns. A real deal is played up to the point where the player is
 * asked to act, and then the seats are filled one after another from a fixed table.
 */
#include "support/game/CrowdedTable.h"

#include "cards/GPVorlControlCardLayer.h"
#include "support/game/CardText.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"

namespace quav::test {
namespace {

struct CrowdedSeat {
    const char* melds;
    const char* discards;
    // Onto the first meld.
    const char* laidOff;
};

// By place.
constexpr CrowdedSeat kSeats[] = {
    {"3h 4h 5h | 9s 9c 9d | Jc Qc Kc", "Ks 10d Qh 8c", "6h 7h 8h 9h"},
    {"2s 3s 4s | 10s 10c 10h | Jd Qd Kd", "Jh 7c Ah 6d", "5s 6s 7s 8s"},
    {"4d 5d 6d | As Ac Ad | Js Qs Ks", "Kh 2c 8d Qc", "7d 8d 9d 10d"},
    {"Ac 2c 3c | 7s 7d 7h | 10h Jh Qh", "9h 2d Js 5s", "4c 5c 6c 7c"},
};

// Discards come first, then melds, then the cards laid off on them, since those need a meld to go
// onto.
void crowdSeat(TableGame& game, int place) {
    GPVorlControlCardLayer& layer = game.cardLayer();
    const CrowdedSeat& seat = kSeats[place];
    const auto draw = [&](CardValue value, int drawer) {
        layer.drawCard(drawer, value);
        if (drawer == kUserPlace) {
            game.step(1);  // The user's hand takes one card at a time.
            game.step(1);
        }
    };
    for (const CardValue value : cards(seat.discards)) {
        draw(value, place);
        layer.throwCard(place, value);
    }
    MeldList shown;
    for (const CardList& meld : melds(seat.melds)) {
        // Only the user's meld cards are drawn into the hand first; for the other places this loop
        // is empty and the meld is simply shown.
        for (const CardValue value : place == kUserPlace ? meld : CardList{}) {
            draw(value, place);
        }
        shown.push_back(meld);
        // Passes the melds shown so far, not just the new one: one, then two, then three.
        layer.showCardsQorn(place, shown);
    }
    // Another place lays the cards off: the top one, or the left one when the top seat is being
    // filled. They go in rising order, so 3h 4h 5h grows with 6h to 9h into a run of seven.
    const int giver = place == kTopPlace ? kLeftPlace : kTopPlace;
    for (const CardValue value : cards(seat.laidOff)) {
        draw(value, giver);
        layer.giveCards({{{value}, GPVorlSlotManager::getInstance()->getSlotIdx(place), 0}}, giver);
    }
    game.step(1);
}

}  // namespace

void showCrowdedTable(TableGame& game) {
    game.sitDown(CityType::Jackpot, 5e9, 2e11);
    game.stackNextDeal({.hands = {"2h 2d 2c 6s 6c 8s 10c Jd Kh Ad"}});
    TablePlayer player(game);
    player.setLongestFrame(0.25);
    player.playUntil(TablePlayer::isAsked);
    player.wait(1);
    for (int place = 0; place < kPlaceCount; ++place) {
        crowdSeat(game, place);
    }
    GPVorlInterfaceLayer& hud = *game.table()->getInterfaceLayer();
    hud.setBonusRate(2);
    hud.setUserRank1(kTopPlace, true);
    player.wait(3);
}

}  // namespace quav::test
