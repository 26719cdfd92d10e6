// The settlement of a match: the hands are opened, ranked and paid.

#include <utility>

#include "bridge/AdsManager.h"
#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "cards/GPVorlControlCardLayer.h"
#include "channel/AnswerResults.h"
#include "channel/MessageSender.h"
#include "common/GameTexts.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/Numbers.h"
#include "common/SoundManager.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/Reminders.h"
#include "ui/widgets/Rewards.h"

namespace quav {
namespace {

using namespace engine::actions;

// Lets the messages of the jackpot round, which follow the settlement, arrive first.
constexpr float kSettlementDelay = 0.2f;
// These pauses pace endOfMatchSequence. Outside a jackpot round they add up to 1 + 1.6 + 3 + 4 + 1
// = 10.6 seconds when money moves, and to 7.1 when it does not.
constexpr float kPauseSeconds = 1;
constexpr float kOpenHandsSeconds = 1.6f;
constexpr float kRankSeconds = 3;
constexpr float kPaymentSeconds = 4;
constexpr float kNoPaymentSeconds = 0.5f;
constexpr float kLevelSeconds = 1;

constexpr int kFirstRank = 1;
constexpr int kLastRank = 4;

}  // namespace

// Sorts the rows of the settlement message into one winner and the losers. It owns its data, so
// the delayed steps can keep copies after the message is gone.
struct GPVorlScene::Settlement {
    explicit Settlement(const JsonDocument& message) : bonus(JsonHelper::getDouble(message, "bonus", 1)) {
        for (const JsonValue& row : JsonHelper::getArray(message, "list_player_data")) {
            const PlayerResultData result = PlayerResultData::fromJson(row);
            (result.reward_money > 0 ? winner : losers.emplace_back()) = result;
            moneyMoves |= result.reward_money != 0;
            // The user's row is kept a second time here; it also stays in winner or losers.
            if (result.player_index == kUserSlot) {
                user = result;
            }
        }
    }

    // Relies on an unset result having a negative player_index.
    bool hasWinner() const { return winner.player_index >= 0; }

    double bonus;
    PlayerResultData winner;
    std::vector<PlayerResultData> losers;
    // Empty when the message has no row for the user's slot. Then no progress is stored, the
    // seat's level stays as it is and the gain counts as 0.
    std::optional<PlayerResultData> user;
    bool moneyMoves = false;
};

// Only records the settlement and delays its processing. The stamp and the old balance are taken
// on arrival, because money that comes in during the delay must count as later than the
// settlement.
void GPVorlScene::handleEndMatch(const JsonDocument& message) {
    _settling = ClientMoney::hold();
    _settlementCame = ClientMoney::stamp();
    _moneyBeforeSettlement = UserData::getInstance()->getMoney();
    // Kept as text because the message is only borrowed for this call. The text also marks a
    // settlement as unprocessed: if a second one came within the delay, the first timer would
    // process the newer text and the second would find it empty.
    _endMatchText = JsonHelper::convertDocumentToString(message);
    run(after(kSettlementDelay, [this] {
        if (!_endMatchText.empty()) {
            processEndMatch(JsonHelper::parseStringToJson(std::exchange(_endMatchText, {})));
        }
    }));
}

void GPVorlScene::processEndMatch(const JsonDocument& message) {
    const Settlement settlement(message);
    double gain = 0;
    if (const auto& user = settlement.user) {
        storeUserProgress(user->money, user->level, user->level_exp, user->next_exp);
        // The gain is the change in balance, not the reward: 1000 before and 1300 in the
        // settlement give 300.
        gain = user->money - _moneyBeforeSettlement;
    }
    applyUserClaim();  // The pot is paid after the match, so its figures are the newer ones.
    run(endOfMatchSequence(settlement));
    reportResult(gain);
}

// Serves both the settlement and the claim of the pot. Money is weighed against the arrival stamp,
// but level and experience are simply overwritten, so the newer figures must be stored last.
void GPVorlScene::storeUserProgress(double money, int level, int experience, int experienceNeeded) const {
    // A figure that came since the settlement is newer and holds these sums too: the pot's claim, or a video
    // paid meanwhile.
    ClientMoney::takeLater(money, _settlementCame);
    UserData* user = UserData::getInstance();
    user->setLevel(level);
    user->setLevelExp(experience);
    user->setNextLevelExp(experienceNeeded);
}

// Builds the whole show at once, and the steps run later. They capture the settlement by copy, as
// the one in processEndMatch is gone by then.
engine::Action* GPVorlScene::endOfMatchSequence(const Settlement& settlement) {
    const auto stopPlay = [this] {
        _hud->resetUserOnTurn();
        _hud->hideStatusMom();
        _hud->setVisibleScoreBoxPlayingScore(false, 0, kUserSlot, {});
        _cards->preMatchEnd();
    };
    const auto showLevel = [this, user = settlement.user] {
        if (user) {
            setUserSeatLevel(user->level, user->level_exp, user->next_exp);
        }
        _hud->updateLevel();
    };
    // The choice between the jackpot steps and a plain pause is made while this list is built.
    // Streaks and claims must therefore have arrived by now; later ones add no steps.
    return sequence({
        call(stopPlay),
        delay(kPauseSeconds),
        call([this, settlement] { _cards->matchEnd(settlement.winner, settlement.losers); }),
        delay(kOpenHandsSeconds),
        call([this, settlement] { showRanks(settlement); }),
        delay(kRankSeconds),
        call([this, settlement] { showPayments(settlement); }),
        delay(settlement.moneyMoves ? kPaymentSeconds : kNoPaymentSeconds),
        call(showLevel),
        _jackpot ? endOfRoundSequence() : delay(kLevelSeconds),
        call([this] { onMatchCompleted(); }),
    });
}

void GPVorlScene::showRanks(const Settlement& settlement) {
    if (settlement.hasWinner()) {
        _hud->showEffectRank(placeOf(settlement.winner.player_index), settlement.winner.result_type,
                             kFirstRank);
    }
    for (const PlayerResultData& loser : settlement.losers) {
        // A loser's win_order counts on from the winner: 1 is shown as rank 2, and 2 as rank 3.
        // Without an order the loser gets rank 4.
        const bool ranked = loser.win_order != kUnranked;
        _hud->showEffectRank(placeOf(loser.player_index), loser.result_type,
                             ranked ? kFirstRank + loser.win_order : kLastRank);
    }
}

// Every listed seat gets its new balance, even when no money moved; the win and lose effects
// appear only when some did.
void GPVorlScene::showPayments(const Settlement& settlement) {
    const auto pay = [&](const PlayerResultData& result, bool won) {
        setSeatMoney(result.player_index, result.money);
        if (settlement.moneyMoves) {
            _hud->showEffectScoreWinLose(won, truncateTo<long long>(result.reward_money), settlement.bonus,
                                         true, placeOf(result.player_index), false);
        }
    };
    if (settlement.hasWinner()) {
        pay(settlement.winner, true);
        SoundManager::playSoundEffect(SoundEvent::MoneyTransfer);
    }
    for (const PlayerResultData& loser : settlement.losers) {
        pay(loser, false);
    }
}

void GPVorlScene::reportResult(double gain) const {
    UserData* user = UserData::getInstance();
    // Read after processEndMatch has stored the new figures, so the reports carry the balance
    // after the match.
    const double money = user->getMoney();
    // The result in whole bets: a gain of 250 at a bet of 100 counts as 2.
    const int bets = truncateTo<int>(gain / _bet);
    if (gain >= 0) {
        s_winNumber = saturatingAdd(s_winNumber, 1);
        Firebase::logWinResult(bets, "", gain, money, _bet, std::to_string(static_cast<int>(_city)),
                               s_startMatchCount);
    } else {
        s_loseNumber = saturatingAdd(s_loseNumber, 1);
        Firebase::logLoseResult(bets, "", gain, money, _bet, std::to_string(_table), s_startMatchCount);
    }
    user->saveWinOrLoseNumber();
    // Comes after the win and loss counters have changed, so that the figures include this match.
    Firebase::logUserProperties(s_versionName, GameUtils::getMoneyRangeName(money), user->getLevel(),
                                s_winNumber, s_loseNumber);

    if (user->isEnableShowRatingPopup()) {
        MessageSender::requestCheckShowRatingPopup(RatingOccasion::EndOfMatch);
    }
    requestReminders();

    CallToOtherLanguage* host = CallToOtherLanguage::getInstance();
    host->submitLeaderboardMoney(money);
    host->submitLeaderboardLevel(user->getLevel());
    if (host->checkInternet()) {
        AdsManager::getInstance()->loadInterstitialAds();
    }
}

}  // namespace quav
