// A jackpot round: the fees before each match, the streak after it, and the claim of the pot.

#include "bridge/Firebase.h"
#include "common/GameTexts.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "popups/StandardPopups.h"
#include "table/GPVorlEffect.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "table/MoneyBoxNode.h"
#include "table/TableZOrder.h"
#include "ui/widgets/ClientMoney.h"

namespace quav {
namespace {

using namespace engine::actions;

// Follows a jackpot round through its matches, from the fees and the streak to the payment of the
// pot. Messages only fill the state at first: _round holds the latest figures of the round and
// _jackpotClaims the winners of the pot. When a match is settled, endOfRoundSequence reads both
// and picks the steps to play. The claims are dropped once their animations have started, and the
// round once those have had their time. The user's stored progress changes as soon as a claim
// arrives, the seats on the table only with the animation.
constexpr float kRoundBannerDelay = 1;
constexpr float kStreakSeconds = 3;
constexpr float kBrokenStreakSeconds = 1;
constexpr float kPotSeconds = 2;
constexpr float kClaimSeconds = 5;

constexpr float kClaimBurstScale = 1.3f;
// Passed when a streak is broken or there is no round, whereas emptyRoundPanel passes 0.
constexpr int kNoStreak = -1;
// More matches than ever lie between two interstitials.
constexpr int kInterstitialOverdue = 999;

}  // namespace

// Clears the pending flag, so startGame will not show the same explanation again. The empty
// callback means that closing this popup requests no match.
void GPVorlScene::openRoundPopup() {
    _jackpotExplainPending = false;
    GameUtils::showJackpotExplain2(this, {}, 0, _bet, s_jackpotRequire.giveJackpotMoney);
}

// Only stores the figures; updateRoundJackpot puts them on the panel.
void GPVorlScene::handleResultPoint(const JsonDocument& message) {
    _round = JackpotRoundInfo::fromJson(message);
}

void GPVorlScene::handleGiveJackpot(const JsonDocument& message) {
    // Leaving is barred even when the message has no list of players and the rest is skipped.
    _canQuit = false;
    if (!JsonHelper::getValue(message, "players").IsArray()) {
        return;
    }
    _hud->showJackpotRound(true);
    for (const JsonValue& player : JsonHelper::getArray(message, "players")) {
        const int slot = JsonHelper::getInt(player, "slot_index", kNoSlot);
        const double money = JsonHelper::getDouble(player, "money");
        if (slot == kUserSlot) {
            ClientMoney::take(money);
        }
        if (VorlSlotInfo* seat = _seats->getSlotInfo(slot)) {
            // Must be worked out before the seat takes the new balance: from 5000 to 4900 the
            // effect shows -100.
            const double change = money - static_cast<double>(seat->getMoney());
            seat->setMoney(money);
            _effects->showGiveJackpotMoney(placeOf(slot), change);
            _hud->runJackpotBackgroundAnimation(true);
        }
    }
}

void GPVorlScene::handleRoundJackpot(const JsonDocument&) {
    // The figures follow when the fees have reached the pot.
    _hud->setRoundJackpot(GPVorlInterfaceLayer::kUnchanged, GPVorlInterfaceLayer::kUnchanged);
    _hud->showJackpotRound(true);
}

void GPVorlScene::handleClaimJackpot(const JsonDocument& message) {
    _jackpotClaims.clear();
    for (const JsonValue& player : JsonHelper::getArray(message, "players")) {
        _jackpotClaims.push_back(VorlJackpotInfo::fromJson(player));
    }
    // Applied at once, and again by processEndMatch after the settlement, whose older level and
    // experience would otherwise stand.
    applyUserClaim();
    s_countShowInterstitial = kInterstitialOverdue;

    const JackpotRoundInfo won = JackpotRoundInfo::fromJson(message);
    for (const VorlJackpotInfo& claim : _jackpotClaims) {
        // The pot is logged in equal shares: 9000 between two winners gives 4500 each. The
        // division sits inside the loop, so it never meets an empty list.
        Firebase::logWinJackpot(GameUtils::getGameName(), claim.slot, won.round,
                                won.pot / static_cast<double>(_jackpotClaims.size()), _bet);
    }
}

// Does nothing without a claim for the user's slot. The claims are only read here, as they are
// still needed for the animation.
void GPVorlScene::applyUserClaim() const {
    for (const VorlJackpotInfo& claim : _jackpotClaims) {
        if (claim.slot == kUserSlot) {
            storeUserProgress(claim.money, claim.level, claim.levelExp, claim.nextLevelExp);
        }
    }
}

void GPVorlScene::handleCheckJackpotMoney(const JsonDocument& message) {
    _startPending = false;
    showMoneyRequired(message);
    // The break buttons return only if this table has already dealt a match.
    if (_dealCount > 0) {
        showBreakButtons(true);
    }
}

void GPVorlScene::updateRoundJackpot() {
    if (!_round) {
        emptyRoundPanel();
        return;
    }
    _hud->showJackpotRound(true);
    _hud->setRoundJackpot(_round->pot, _round->round);  // Counts up from the pot as last shown.
    _jackpotMoney = _round->pot;
    // A round of 0 or less gets no banner. The number is captured by value, so the delayed banner
    // does not depend on _round still being set.
    if (const int round = _round->round; round > 0) {
        run(after(kRoundBannerDelay, [this, round] { _effects->showStartRoundEffect(round); }));
    }
}

// Each part is chosen while the sequence is built, not when it plays. A streak and a claim
// together take 3 + 2 + 5 = 10 seconds. The zero delay keeps the list from being empty when no
// part applies.
engine::Action* GPVorlScene::endOfRoundSequence() {
    ActionList steps{delay(0)};
    if (isWinConsecutiveFound()) {
        steps.push_back(sequence(call([this] { updateUserRank1(); }), delay(kStreakSeconds)));
    }
    if (isResetJackpot()) {
        steps.push_back(sequence(call([this] { resetJackpot(); }), delay(kBrokenStreakSeconds)));
    }
    if (!_jackpotClaims.empty()) {
        const auto payOut = [this] {
            _hud->showJackpotRound(false);
            _hud->runJackpotBackgroundAnimation(false);
            showClaimJackpotEffect();
        };
        steps.push_back(sequence(call([this] { _hud->showEffectJackpotEndRound(); }), delay(kPotSeconds),
                                 call(payOut), delay(kClaimSeconds),
                                 call([this] { onAllRoundCompleted(); })));
    }
    return sequence(steps);
}

// Without a round this falls back to resetJackpot, which is the path onAllRoundCompleted relies
// on.
void GPVorlScene::updateUserRank1() {
    if (!_round) {
        resetJackpot();
        return;
    }
    // Every place loses its crown first, so that a former leader does not keep one beside the new
    // leader.
    removeCrowns();
    if (isWinConsecutiveFound()) {
        _hud->setUserRank1(placeOf(_round->leader), true);
        _effects->showWinConsecutive(placeOf(_round->leader), _round->streak);
    }
}

void GPVorlScene::resetJackpot() {
    removeCrowns();
    _hud->setRoundJackpotUser(nullptr);
    _hud->setRoundJackpotWinConsecutive(kNoStreak);
}

void GPVorlScene::removeCrowns() {
    for (int place = 0; place < kPlaceCount; ++place) {
        _hud->setUserRank1(place, false);
    }
}

// Clears the pot and the round number as well, which resetJackpot leaves alone.
void GPVorlScene::emptyRoundPanel() {
    _hud->setRoundJackpot(0, 0);
    _hud->setRoundJackpotUser(nullptr);
    _hud->setRoundJackpotWinConsecutive(0);
}

void GPVorlScene::showClaimJackpotEffect() {
    if (!_jackpotClaims.empty()) {
        _hud->setRoundJackpot(0, 0);
    }
    for (const VorlJackpotInfo& claim : _jackpotClaims) {
        flyPotTo(claim);
    }
    // Cleared only after the loop, since flyPotTo works on references into this list. Its actions
    // keep their own copy of the place.
    _jackpotClaims.clear();
}

void GPVorlScene::flyPotTo(const VorlJackpotInfo& claim) {
    VorlSlotInfo* seat = _seats->getSlotInfo(claim.slot);
    // With no seat at the claimed slot there is nowhere for the pot to fly, so the claim is
    // skipped.
    if (!seat) {
        return;
    }
    if (claim.place == kUserPlace) {
        setUserSeatLevel(claim.level, claim.levelExp, claim.nextLevelExp);
    }
    auto* box = engine::create<MoneyBoxNode>();
    // The amount won is the difference between the balances, so it must be read before the seat
    // takes the new one below: 12000 against 3000 shows 9000.
    box->setMoney(claim.money - static_cast<double>(seat->getMoney()));
    box->setPosition(toLocal(_hud->getPositionJackpotOnScreen()));
    // Starts invisible and at no size, because the first step of the sequence fades and scales the
    // box in.
    box->setOpacity(0);
    box->setScale(0);
    addChild(box, TableZOrder::JackpotMoney);
    seat->setMoney(claim.money);

    box->addChild(_claimParticle, -1);  // Behind the amount.
    _claimParticle->restart();
    _claimParticle->setVisible(true);

    // The target is worked out for the burst scale of 1.3, the largest size the box reaches on its
    // way.
    const engine::Vec2 purse =
        box->keptOnScreen(_hud->getPositionTextMoneyOnScreen(claim.slot), kClaimBurstScale);
    // The seat already has its new balance; the display changes only now, when the pot arrives.
    const auto arrive = [this, place = claim.place] {
        _hud->updateMoney(place);
        SoundManager::playSoundEffect(SoundEvent::ClaimJackpot);
    };
    // The pot swells where the panel stood, flies to the winner's money, shakes and bursts into it.
    box->run(sequence({
        together(fadeIn(0.3f), eased(Ease::BackOut, scaleTo(0.3f, 1.2f))),
        delay(1),
        eased(Ease::ExponentialOut, moveTo(1, toLocal(purse))),
        wobble(),
        eased(Ease::QuinticOut, scaleTo(0.4f, kClaimBurstScale)),
        eased(Ease::QuinticOut, scaleTo(0.4f, 0)),
        hide(),
        call(arrive),
        after(0.2f, [this] { _hud->updateLevel(); }),
        removeSelf(),
    }));
}

void GPVorlScene::onAllRoundCompleted() {
    _jackpotMoney = 0;
    // Must precede updateUserRank1, which then finds no round and removes the crowns instead of
    // showing the old leader again.
    _round.reset();
    emptyRoundPanel();
    updateUserRank1();
    _hud->setChangeBetEnabled(true);
}

}  // namespace quav
