// The end of a match: every hand is laid open, and what no longer counts is darkened.

#include "cards/GPVorlControlCardLayer.h"
#include "common/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/ui/Widget.h"
#include "rules/GameRuleHelper.h"
#include "rules/RuleCard.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "table/PlayerResultData.h"

namespace quav {
namespace {

using engine::Vec2;

// Seconds.
constexpr float kUserRestSlide = 0.3f;
// Added to kRevealTurn, the delay after which revealInRow opens a card, so the score box follows
// 0.2 s after the opening starts.
constexpr float kScoreAfterTurn = 0.2f;

// From a row's last card to its score box, by place: the middle of the box, or at the sides the card's
// edge, beside which the heads-up layer puts it.
constexpr std::array<float, kPlaceCount> kScoreBoxOffsets{65.5f, -25.5f, 65.5f, 25.5f};

}  // namespace

// The arrange button is hidden here because hideAllButton, which matchEnd calls, does not touch
// it.
void GPVorlControlCardLayer::preMatchEnd() {
    removeAllEffectHighlight();
    showOrHideButtonXep(false);
}

void GPVorlControlCardLayer::matchEnd(const PlayerResultData& winner,
                                      const std::vector<PlayerResultData>& others) {
    _actionMode = ActionMode::Locked;
    SoundManager::playSoundEffect(SoundEvent::MatchEnd);
    // kNoSlot means that no seat won; the others are still laid open, and winner.result_type still
    // decides how they are shaded.
    if (winner.player_index != kNoSlot) {
        matchEndEachUser(winner, true, winner.result_type);
    }
    for (const PlayerResultData& other : others) {
        matchEndEachUser(other, false, winner.result_type);
    }
    removeAllEffectHighlight();
    hideAllButton();
}

// Handles one seat in a fixed order: melds, then the remaining cards, then the shading and score
// that depend on those. `seat` refers to the live entry, so the cards that the layout calls add to
// endCards are there when it is darkened.
void GPVorlControlCardLayer::matchEndEachUser(const PlayerResultData& result, bool isWinner,
                                              VorlResultType winnerType) {
    const int place = placeOfSlot(result.player_index);
    const SeatCards& seat = _seats.at(place);
    darken(seat.discards);
    // The melds of an instant winner come from the result and are shown now; for the rest, melds
    // already on the table are darkened.
    if (isWinner && isInstantWin(result.result_type)) {
        showCardsQorn(place, result.list_combination);
    } else {
        darken(seat.meldCards());
    }

    // Has to follow showCardsQorn: taken cards that lie in melds shown just now must not be laid
    // out a second time.
    const CardList taken = getListTakeCardWereNotShowed(place, result.take_cards);
    CardList rest = result.hand_cards;
    rest.insert(rest.end(), taken.begin(), taken.end());
    const float seconds = place == kUserPlace ? layOutUserRest(rest) : layOutOtherRest(place, rest, taken);

    // Mom darkens the remaining cards of that seat alone, whereas an instant win by the winner
    // darkens them for each seat passed in.
    if (result.result_type == VorlResultType::Mom || isInstantWin(winnerType)) {
        darken(seat.endCards);
    }
    // showScoreBox reads the last of endCards, so a seat with nothing left over must not get a
    // box.
    if (result.result_type == VorlResultType::Normal && !rest.empty()) {
        run(engine::after(seconds,
                          [this, slot = result.player_index, isWinner] { showScoreBox(slot, isWinner); }));
    }
}

CardList GPVorlControlCardLayer::getListTakeCardWereNotShowed(int place, const CardList& taken) const {
    return outsideMelds(taken, _seats[place].meldValues());
}

float GPVorlControlCardLayer::layOutUserRest(CardList values) {
    RuleCard::sortAsc(values);
    // n cards have n - 1 gaps. Four cards span three distances, so the first starts one and a half
    // to the left of the score position and the row is centred on it.
    const float width = DISTANCE_BETWEEN_TWO_THROW_CARD * static_cast<float>(std::ssize(values) - 1);
    Vec2 point = _scene->getScorePos()[kUserPlace] - Vec2{width / 2, 0};
    int zOrder = Z::kEndCard;
    for (const CardValue value : values) {
        VorlCard* card = playFromHand(kUserPlace, value, zOrder);
        card->slideTo(tableSlot(point, zOrder++), kUserRestSlide);
        _seats[kUserPlace].endCards.emplace_back(card);
        point.x += DISTANCE_BETWEEN_TWO_THROW_CARD;
    }
    return kUserRestSlide;
}

float GPVorlControlCardLayer::layOutOtherRest(int place, CardList values, const CardList& taken) {
    if (place == kLeftPlace) {
        RuleCard::sortAsc(values);
    } else {
        RuleCard::sortDesc(values);
    }
    SeatCards& seat = _seats[place];
    // Another seat's `hand` row begins with its shown melds, and the remaining cards follow them:
    // after two melds of three cards, the first goes to index 6.
    int index = static_cast<int>(seat.meldCards().size());
    for (const CardValue value : values) {
        seat.endCards.emplace_back(revealInRow(place, index++, value, holds(taken, value)));
    }
    arrangeCardOnHandOtherUsers(place, kRevealSlide);
    return kRevealTurn + kScoreAfterTurn;
}

void GPVorlControlCardLayer::showScoreBox(int slot, bool isWinner) {
    const int place = placeOfSlot(slot);
    const CardRow& cards = _seats[place].endCards;
    const Vec2 lastCard = cards.back()->getProperty().position;
    // Only x follows the row's last card, which is in _root's coordinates and needs converting; y
    // is the fixed score position of the place.
    const Vec2 point{_root->toWorld(lastCard + Vec2{kScoreBoxOffsets[place], 0}).x,
                     _scene->getScorePos()[place].y};
    _scene->updateScoreBox(GameRuleHelper::calculatorListCard(valuesOf(cards)), slot);
    // The sign chooses the box's colour.
    _scene->setVisibleScoreBox(true, isWinner ? 1 : -1, slot, point, VorlResultType::Normal);
}

}  // namespace quav
