/*
 * Turns a slot or a place into what an effect needs, such as a layout template, a marker point or
 * a panel's position, and passes it to the effect layer fetched from the scene. Calls that come
 * with a slot convert it through placeOfSlot first, since markers and panels are indexed by place;
 * calls that come with a place index the panels directly. The win-or-lose effect also carries a
 * callback into this layer, which refreshes that seat's money.
 */
#include "table/GPVorlEffect.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "table/GPVorlUserSlotNode.h"

// The heads-up layer tells the effects where a seat's marks and money go.

namespace quav {

void GPVorlInterfaceLayer::showStatusMom(int slot) {
    const int place = placeOfSlot(slot);
    _scene->getEffectLayer()->showEffectMOM(layoutTemplate("LayoutMom"), place,
                                            markers("MarkerShowStatusPos")[place]);
}

void GPVorlInterfaceLayer::hideStatusMom(int slot) {
    _scene->getEffectLayer()->hideEffectMOM(placeOfSlot(slot));
}

// Goes through the places, not the slots, so it needs no seat record and reaches empty seats too.
void GPVorlInterfaceLayer::hideStatusMom() {
    for (int place = 0; place < kPlaceCount; ++place) {
        _scene->getEffectLayer()->hideEffectMOM(place);
    }
}

void GPVorlInterfaceLayer::showStatusReturn(int slot) {
    const int place = placeOfSlot(slot);
    _scene->getEffectLayer()->showEffectTextReturn(layoutTemplate("LayoutTaiLuot"), place,
                                                   markers("MarkerShowStatusPos")[place]);
}

void GPVorlInterfaceLayer::showEffectRank(int place, VorlResultType result, int rank) {
    // As shares of the panel's height.
    constexpr float kRise = 0.76f;
    constexpr float kRiseWhenShrunk = 0.5f;

    const GPVorlUserSlotNode* panel = _panels[place];
    // A panel root 200 high gives a rise of 152 at full scale, and of 100 once the content is
    // scaled below 1.
    const float rise =
        panel->getLayoutRoot()->size().height * (_content->scale() < 1 ? kRiseWhenShrunk : kRise);
    _scene->getEffectLayer()->showEffectRank(panel->worldPosition() + engine::Vec2{0, rise}, place, result,
                                             rank);
}

void GPVorlInterfaceLayer::showEffectScoreWinLose(bool winner, long long amount, double bonusRate,
                                                  bool withBonus, int place, bool fast) {
    // Indexed without a check, so the place must be one of the table's own.
    const GPVorlUserSlotNode* panel = _panels[place];
    // The callback captures the place and not the panel: updateMoney looks the panel up again and
    // does nothing if the seat is no longer active by then.
    _scene->getEffectLayer()->showEffectScoreWinLose(
        winner, amount, bonusRate, withBonus, panel->worldPosition(), panel->getPositionTextMoneyOnScreen(),
        place, [this, place] { updateMoney(place); }, fast);
}

}  // namespace quav
