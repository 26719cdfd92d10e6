// Between two matches: the interstitial, playing on, and changing the bet.

#include <utility>

#include "bridge/AdsManager.h"
#include "bridge/Firebase.h"
#include "bridge/RemoteConfig.h"
#include "channel/AnswerResults.h"
#include "channel/MessageSender.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/MoneyText.h"
#include "common/Numbers.h"
#include "common/RandomNumbers.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "popups/ContinueToPlayConfirmPopup.h"
#include "popups/NotifyPopup.h"
#include "popups/StandardPopups.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "ui/base/BoardManager.h"

namespace quav {
namespace {

constexpr float kSecondsAfterContinue = 0.5f;
constexpr int kDefaultMatchesPerInterstitial = 3;
constexpr int kMatchesPerMusicRestart = 3;
constexpr int kFallbackBet = 1;

// Remote settings can add one interstitial between the regular ones, at random.
bool drawForcedInterstitial() {
    // The conditions are tested from left to right, so a random number is drawn only when the
    // setting is on and the user's level has reached the remote minimum.
    return RemoteConfig::getBoolean("function_ads_show_force_enable", false) &&
           UserData::getInstance()->getLevel() >=
               RemoteConfig::getInteger("function_ads_show_force_apply_level", 0) &&
           GameUtils::randomDoubleInRange(0, kPercent) >=
               RemoteConfig::getDouble("function_ads_show_force_rate", kPercent);
}

}  // namespace

void GPVorlScene::onMatchCompleted() {
    _canQuit = true;
    // Ends the settlement's hold on the user's money before the next step is chosen, so that a
    // claim of the hourly bonus reaches the panels again.
    _settling.reset();
    const UserData* user = UserData::getInstance();
    // The check comes first because it also counts the match. A rating that waits to be asked for
    // holds back the interstitial, but not the count. When an interstitial is requested, the break
    // goes on in onEndGameAdReported.
    if (checkShowInterstitialAdmob() && _ratingCondition.empty()) {
        _awaitingEndGameAd = true;
        AdsManager::getInstance()->showInterferingAds(user->isEnableInterferingAds(), true,
                                                      AdPlacement::kEndGame);
    } else {
        leaveOrPlayOn(_jackpot || user->getMoney() >= kMinMoneyToPlay);
    }
}

// Raises the count on every call, so it must run once for each completed match. With a frequency
// of 3, the first two calls find nothing due and the third does, provided the user has money. The
// count stays up until resetInterstitialCount, so later calls remain due as well.
bool GPVorlScene::checkShowInterstitialAdmob() {
    const bool hasMoney = UserData::getInstance()->getMoney() > 0;
    const bool due = ++s_countShowInterstitial >= s_showInterstitial && hasMoney;
    // While exit ads are enabled, a user who is about to quit gets no interstitial here, and the
    // random extra one cannot come before the regular one is due.
    if (_exitAdsEnabled && (!due || _hud->getQuitState())) {
        return false;
    }
    // Tests the flag first, so nothing is drawn once an extra one has been granted. The flag falls
    // with the next reset of the count, which allows one extra for each cycle.
    if (!_forcedAdShown && drawForcedInterstitial() && hasMoney) {
        _forcedAdShown = true;
        return true;
    }
    return due;
}

// Reads the frequency again each time, so a changed remote setting takes effect with the next
// cycle.
void GPVorlScene::resetInterstitialCount() {
    _forcedAdShown = false;
    s_countShowInterstitial = 0;
    s_showInterstitial =
        RemoteConfig::getInteger("function_ads_show_ingame_frequency", kDefaultMatchesPerInterstitial);
}

void GPVorlScene::onEndGameAdReported(bool closed) {
    // Tests and clears the flag in one step, so a second report of the same interstitial is
    // ignored too and cannot start the next step twice.
    if (!std::exchange(_awaitingEndGameAd, false)) {
        return;  // An earlier table asked for it.
    }
    // A report of anything but a closing leaves the count up, so the next match is due for an
    // interstitial again.
    if (closed) {
        Firebase::logShowFullAds();
        resetInterstitialCount();
    }
    leaveOrPlayOn(UserData::getInstance()->getMoney() >= kMinMoneyToPlay);
}

// The wish to quit goes first, whatever the user's money. Without enough money no new match is
// prepared, and the gold bonus popup is requested instead.
void GPVorlScene::leaveOrPlayOn(bool canAffordMatch) {
    if (_hud->getQuitState()) {
        quitTable();
    } else if (canAffordMatch) {
        prepareNewMatch();
    } else {
        MessageSender::requestShowGoldBonusPopup();
    }
}

void GPVorlScene::prepareNewMatch() {
    if (!_ratingCondition.empty()) {
        // Both fields are emptied as they are handed over, so the rating is asked for once and no
        // longer holds back interstitials after later matches.
        GameUtils::showRatingPopup(this, std::exchange(_ratingState, 0), std::exchange(_ratingCondition, {}));
    }
    MessageSender::requestVideoRewardEnable();
    MessageSender::requestUserProfile("ingame", s_versionCode);
    _bonusRate = 1;
    _hud->setBonusRate(_bonusRate);
    if (_jackpot) {
        if (inRound()) {
            // Fees already lie in the pot of an open round, so the bet stays fixed until that
            // round is over.
            _hud->setChangeBetEnabled(false);
        } else {
            _hud->runJackpotBackgroundAnimation(false);
        }
        _hud->showJackpotRound(true);
    }
    _hud->showLayoutContinue(true);
    // True when the number of started matches is a multiple of 3, such as 3, 6 or 9.
    if (s_startMatchCount % kMatchesPerMusicRestart == 0) {
        restartMusic();
    }
}

void GPVorlScene::showBreakButtons(bool visible) {
    _hud->showLayoutContinue(visible);
    _hud->showLayoutRewards(visible);
}

// Takes the last match off the table but keeps the seats, so the same players can go on.
void GPVorlScene::clearTableForNextMatch() {
    showBreakButtons(false);
    reset();
    prepareDeck();
}

void GPVorlScene::onContinue() {
    // A second start would deal again, and charge the jackpot fee twice.
    if (_canQuit && !_startPending) {
        waitToStart(kSecondsAfterContinue);
        clearTableForNextMatch();
    }
}

void GPVorlScene::onChooseBet() {
    // The flag is static and can outlast the table that set it. It is cleared because a choice of
    // bet that the user opens may be dismissed.
    _forceContinue = false;
    MessageSender::requestOpenTicket(static_cast<int>(_city), _table);
}

// There are three outcomes: an accepted request opens the choice of bet, a refusal for lack of
// money shows its notice, and anything else makes the user quit. showMoneyRequired both tests for
// the second case and shows the notice.
void GPVorlScene::handleTicker(const JsonDocument& message) {
    removePopup(BoardID::Notify);
    if (JsonHelper::getInt(message, "result") == kResultOk) {
        ContinueToPlayConfirmPopup* choice = BoardManager::getInstance()->createContinueToPlayConfirmPopup();
        choice->initValue(CityType{JsonHelper::getInt(message, "city_id")}, _forceContinue, kFallbackBet);
        choice->setQuitCallback([this] { onQuit(); });
        choice->setContinueCallback([this](double bet) { onContinueClick(bet); });
        choice->attach(this);
    } else if (!showMoneyRequired(message)) {
        onQuit();
    }
}

bool GPVorlScene::showMoneyRequired(const JsonDocument& answer) {
    constexpr float kWidth = 560;
    constexpr float kFeeHeight = 200;
    constexpr float kMinimumHeight = 220;
    const auto result = static_cast<JackpotRefusal>(JsonHelper::getInt(answer, "result"));
    if (result != JackpotRefusal::CannotPayFee && result != JackpotRefusal::BelowMinimum) {
        return false;
    }
    // A notice about the minimum also takes the place of an open yes-or-no question.
    if (result == JackpotRefusal::BelowMinimum) {
        removePopup(BoardID::YesNoConfirm);
    }
    const std::string required =
        GameUtils::MoneyFormatShortCut(JsonHelper::getDouble(answer, "require"), "$");
    showNotice(text(TextId::TableNeedsMoney, required))
        ->setSize(kWidth, result == JackpotRefusal::CannotPayFee ? kFeeHeight : kMinimumHeight);
    return true;
}

// The same bet simply plays on at this table. Another bet means giving up the seat and joining
// again, and the next match then starts from handleRejoinGame.
void GPVorlScene::onContinueClick(double bet) {
    if (!_canQuit) {
        return;
    }
    if (bet == _bet) {
        onContinue();
        return;
    }
    // A start that is still waiting would deal at the table being left. The changing flag is
    // raised before the requests go out, so that it already stands when their answers arrive, and
    // the quit is sent ahead of the join.
    cancelStart();
    _changingTable = true;
    MessageSender::requestQuitInGame();
    MessageSender::requestFlightNow(static_cast<int>(_city), _table, bet);
    Firebase::logContinueToPlay(bet, shareOfUserMoney(bet));
    clearTableForNextMatch();
}

// A refusal leaves the room's values as they were and starts no match; _seated records that the
// user has no seat. Otherwise an absent city, table, bet or bonus falls back to 1, and the current
// spare is passed back in because it is not read from the message.
void GPVorlScene::handleRejoinGame(const JsonDocument& message) {
    _changingTable = false;
    _seated = JsonHelper::getInt(message, "result") == kResultOk;
    if (!_seated) {
        return;
    }
    initRoom(CityType{JsonHelper::getInt(message, "city_id", 1)}, JsonHelper::getInt(message, "table_id", 1),
             JsonHelper::getDouble(message, "bet", 1),
             static_cast<float>(JsonHelper::getDouble(message, "bonus", 1)), _spare,
             JsonHelper::getBool(message, "jackpot"));
    _hud->setBetMoney(truncateTo<long long>(_bet));
    _hud->setBonusRate(_bonusRate);
    waitToStart(kSecondsAfterJoining);
}

// A bet of 500 with 2000 in hand gives 0.25. With no money the share is 0, which avoids a division
// by zero.
float GPVorlScene::shareOfUserMoney(double bet) {
    const double money = UserData::getInstance()->getMoney();
    return money > 0 ? static_cast<float>(bet / money) : 0;
}

}  // namespace quav
