/*
 * Plays the moving pieces of a jackpot round: the banner at its start, the crown that flies to the
 * jackpot panel, and the fee boxes that fly from the seats to the pot. The show methods place a
 * node in the scene and give it a timed sequence that ends by removing it. The fees share a
 * running total, `_feeTotal`, which each fee adds to and the gain shown at the pot empties. The
 * panel's figures are changed from inside the sequences, so that they follow what the player sees.
 */
#include <utility>

#include "common/SoundManager.h"
#include "common/Text.h"
#include "engine/action/Actions.h"
#include "engine/ui/Text.h"
#include "table/GPVorlEffect.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "table/JackpotPanel.h"
#include "table/MoneyBoxNode.h"
#include "table/TableZOrder.h"

// The effects of a jackpot round. They lie in the scene itself, and so outlast `reset`; what lands
// on a panel takes the root's scale, which is the panel's too.

namespace quav {
namespace {

using namespace engine::actions;

constexpr float kFeeScale = 0.8f;
constexpr float kFeeAppearSeconds = 0.3f;

// The sound waits for its turn in a sequence; building the action plays nothing.
Action* playSound(SoundEvent event) {
    return call([event] { SoundManager::playSoundEffect(event); });
}

// The glow's own opacity and scale are read as targets before both are set to zero. Zeroing first
// would make the targets zero too, and the glow would never appear. It stays hidden for 0.1 s,
// then grows and brightens for another 0.1 s.
void kindle(engine::Node& glow) {
    constexpr float kSeconds = 0.1f;
    glow.run(sequence(delay(kSeconds),
                      together(fadeTo(kSeconds, glow.opacity()), scaleTo(kSeconds, glow.scale()))));
    glow.run(turnGlow());
    glow.setScale(0);
    glow.setOpacity(0);
}

}  // namespace

// The banner is the layout template itself, not a clone as in `showWinConsecutive`. It is fully
// there after 0.3 s, when the sound plays, starts to fade at 2.3 s and is removed at 2.5 s.
void GPVorlEffect::showStartRoundEffect(int round) {
    constexpr engine::Vec2 kRaise{0, 30};
    constexpr float kStartScale = 0.5f;
    constexpr float kWaitSeconds = 0.1f;
    constexpr float kFadeSeconds = 0.2f;
    constexpr float kStaySeconds = 2;

    GPVorlInterfaceLayer* hud = _scene->getInterfaceLayer();
    engine::Widget* banner = hud->getLayoutStartRound();
    _scene->addChild(banner, TableZOrder::Overlay);
    banner->setPosition(_scene->size().center() + kRaise);
    banner->setScale(kStartScale);
    banner->setOpacity(0);
    banner->find<engine::Text>("Label")->setText(
        text(round == 1 ? TextId::FirstRoundStart : TextId::RoundStart, round));
    banner->run(sequence(delay(kWaitSeconds), together(fadeIn(kFadeSeconds), scaleTo(kFadeSeconds, 1)),
                         playSound(SoundEvent::StartRound), delay(kStaySeconds), fadeOut(kFadeSeconds),
                         removeSelf()));
    hud->speedUpJackpotBackgroundAnimation(false);
}

// A place that fails `isPlace` never indexes the list; it yields a default point.
engine::Vec2 GPVorlEffect::getWinConsecutivePosition(int place) const {
    return isPlace(place) ? _scene->getInterfaceLayer()->getListWinConsecutivePosition()[place]
                          : engine::Vec2{};
}

void GPVorlEffect::showWinConsecutive(int place, int streak) {
    constexpr float kGrowSeconds = 0.25f;
    constexpr float kStaySeconds = 0.75f;
    constexpr float kFlightSeconds = 0.7f;
    constexpr float kLandSeconds = 0.1f;

    GPVorlInterfaceLayer* hud = _scene->getInterfaceLayer();
    engine::Widget* crown = engine::clone(hud->getLayoutWinConsecutiveTemplate());
    crown->setScale(0);
    crown->setPosition(_scene->toLocal(getWinConsecutivePosition(place)));
    _scene->addChild(crown, TableZOrder::Overlay);
    kindle(*crown->child("glow"));

    const engine::Vec2 target = _scene->toLocal(hud->getWinConsecutiveIconPosition(streak));
    // Runs at the end of 0.25 + 0.75 + 0.7 + 0.1 = 1.8 s. The seat's record is looked up then, not
    // when the crown appears, so the panel gets whoever holds the place at that moment.
    const auto land = [=] {
        hud->setRoundJackpotWinConsecutive(streak);
        hud->setRoundJackpotUser(GPVorlSlotManager::getInstance()->getSlotInfoByOrderIdx(place));
        hud->speedUpJackpotBackgroundAnimation(true);
    };
    crown->run(sequence(playSound(SoundEvent::WinConsecutive),
                        eased(Ease::BackOut, scaleTo(kGrowSeconds, _root->scale())), delay(kStaySeconds),
                        eased(Ease::CircleOut, moveTo(kFlightSeconds, target)), after(kLandSeconds, land),
                        removeSelf()));
}

void GPVorlEffect::showGiveJackpotMoney(int place, double amount) {
    constexpr int kStartOpacity = 150;
    constexpr engine::Vec2 kRise{0, 30};
    constexpr float kStaySeconds = 1;
    constexpr float kFlightSeconds = 0.75f;
    constexpr float kVisibleSeconds = 2;
    constexpr float kFadeSeconds = 0.1f;
    // Equals the life of the box in `showPotGain`, 0.3 + 0.5 + 0.2 s, so the panel's new figure
    // comes as that box goes. Change them together.
    constexpr float kPotGainSeconds = 1;

    GPVorlInterfaceLayer* hud = _scene->getInterfaceLayer();
    const engine::Vec2 from =
        hud->getPositionTextMoneyOnScreen(GPVorlSlotManager::getInstance()->getSlotIdx(place));
    const engine::Vec2 pot = _scene->toLocal(hud->getPositionJackpotMoneyOnScreen());
    const float scale = kFeeScale * _root->scale();
    // The total is cleared only in `showPotGain`, which the user's box starts 2.1 s after it
    // appears. A fee for the user's place therefore has to be among the calls, and the other fees
    // have to be added before that moment.
    _feeTotal += amount;

    auto* box = engine::create<MoneyBoxNode>();
    box->setMinus(false);
    box->setMoney(amount);
    box->setPosition(_scene->toLocal(box->keptOnScreen(from, scale)));
    box->setScale(scale);
    box->setOpacity(kStartOpacity);
    _scene->addChild(box, TableZOrder::JackpotMoney);
    // Two sequences run on the box side by side. This one brings it to the pot at 0.3 + 1 + 0.75 =
    // 2.05 s; the other fades it from 2 s to 2.1 s, so it vanishes on arrival.
    box->run(sequence(
        together(fadeIn(kFeeAppearSeconds), eased(Ease::ExponentialOut, moveBy(kFeeAppearSeconds, kRise))),
        call([=] { hud->updateMoney(place); }), delay(kStaySeconds),
        eased(Ease::CubicOut, moveTo(kFlightSeconds, pot))));

    ActionList ending{delay(kVisibleSeconds), fadeOut(kFadeSeconds)};
    // The user's box speaks for all of them.
    if (place == kUserPlace) {
        SoundManager::playSoundEffect(SoundEvent::MatchEnd);
        ending.push_back(sequence(call([this] { showPotGain(); }),
                                  after(kPotGainSeconds, [this] { _scene->updateRoundJackpot(); }),
                                  playSound(SoundEvent::GiveJackpotMoney)));
    }
    // The user's box stays in the scene, faded out, until 3.1 s, because its own sequence carries
    // the calls in `ending`. Removal has to come after them.
    box->run(sequence(sequence(ending), removeSelf()));
}

void GPVorlEffect::showPotGain() {
    constexpr float kStartScale = 0.76f;
    constexpr float kStaySeconds = 0.5f;
    constexpr float kShrinkSeconds = 0.2f;

    GPVorlInterfaceLayer* hud = _scene->getInterfaceLayer();
    // The pot's text is hidden while the box grows and stays, 0.3 + 0.5 = 0.8 s, and is due back
    // as the box starts to shrink.
    hud->hideJackpotMoney(kFeeAppearSeconds + kStaySeconds);
    auto* box = engine::create<MoneyBoxNode>();
    // Takes the total and leaves zero for the next round. The sign is turned because a payment by
    // the seats is a gain for the pot: four fees of -100 show as 400.
    box->setMoney(-std::exchange(_feeTotal, 0));
    box->setPosition(_scene->toLocal(hud->getPositionJackpotMoneyOnScreen()));
    box->setScale(kStartScale * _root->scale());
    _scene->addChild(box, TableZOrder::JackpotMoney);
    box->run(sequence(eased(Ease::BackOut, scaleTo(kFeeAppearSeconds, kFeeScale * _root->scale())),
                      delay(kStaySeconds), scaleTo(kShrinkSeconds, 0), removeSelf()));
}

}  // namespace quav
