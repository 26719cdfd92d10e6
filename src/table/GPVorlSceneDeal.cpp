// From the wait before a match to the end of its deal.

#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "cards/GPVorlControlCardLayer.h"
#include "cards/GPVorlDealCardLayer.h"
#include "channel/MessageSender.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/SoundManager.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "popups/StandardPopups.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "ui/base/BoardID.h"

namespace quav {
namespace {

// Takes the table from the pause before a match to the end of its deal. A delayed check in
// waitToStart quits, starts the match or asks for the gold bonus popup. Once a start is requested,
// messages fill the seats and collect the hands in _dealtHands, and _handsReceived decides when
// the last one is in and the dealing animation may run. The two deal callbacks then count the
// cards off the deck, swap the dealing layer for the real hands and report that the deal is over.
constexpr int kStartActionTag = 1;
constexpr int kCardsPerDealSound = 3;
// The computer players are listed from 0, and sit from the slot after the user's.
constexpr int kFirstBotSlot = kUserSlot + 1;

}  // namespace

// The conditions are read when the delay ends, not when it is queued, so a quit request or a
// change of money during the wait still counts. A jackpot table skips the money check.
void GPVorlScene::waitToStart(float seconds) {
    _canQuit = true;
    _startPending = true;
    const auto start = [this] {
        if (_hud->getQuitState()) {
            quitTable();
        } else if (_jackpot || UserData::getInstance()->getMoney() >= kMinMoneyToPlay) {
            startGame();
        } else {
            // No start follows on this branch. After startGame the flag stays set until
            // handleDealCards clears it.
            _startPending = false;
            MessageSender::requestShowGoldBonusPopup();
        }
    };
    runInstead(engine::after(seconds, start), kStartActionTag);
}

// quitTable calls this so that a queued start cannot fire once the user is on the way out.
void GPVorlScene::cancelStart() {
    stopActions(kStartActionTag);
    _startPending = false;
}

void GPVorlScene::startGame() {
    reset();
    UserData* user = UserData::getInstance();
    // The explanation needs all three conditions. Both flags are cleared before it is shown, so
    // the next start goes straight to the request; this time the request is handed to the popup as
    // its callback.
    if (!(_jackpot && _jackpotExplainPending && user->isShowJackpotExplain())) {
        MessageSender::requestStartGame();
        return;
    }
    user->setShowJackpotExplain(false);
    _jackpotExplainPending = false;
    _hud->showJackpotRound(true);
    _hud->runJackpotBackgroundAnimation(false);
    GameUtils::showJackpotExplain2(this, MessageSender::requestStartGame, 0, _bet,
                                   s_jackpotRequire.giveJackpotMoney);
}

void GPVorlScene::prepareDeck() {
    _dealer->reset();
    _dealer->setVisible(true);
    _hud->setNumTakeCard(kDeckSize, false, true);
    _hud->setVisibleDrawCard(true);
    _hud->setVisibleLayoutDrawCard(true);
    _hud->setAllUserTurnOff();
}

void GPVorlScene::handleBotJoin(const JsonDocument& message) {
    for (const JsonValue& bot : JsonHelper::getArray(message, "list_bot")) {
        VorlSlotInfo seat;
        // Index 0 becomes kUserSlot + 1. The default subtracts kFirstBotSlot so that the addition
        // cancels out and a missing index ends as exactly kNoSlot.
        seat.setSlotIdx(JsonHelper::getInt(bot, "index", kNoSlot - kFirstBotSlot) + kFirstBotSlot);
        seat.setUserName(JsonHelper::getString(bot, "name"));
        seat.setAvatarLink(JsonHelper::getString(bot, "avata"));
        seat.setMoney(JsonHelper::getDouble(bot, "money"));
        seat.setReady(true);
        _seats->addSlot(seat);
        _hud->addSlot(_seats->getSlotInfo(seat.getSlotIdx()));
    }
}

void GPVorlScene::handleVorlCommandMatchInfoResponse(const JsonDocument& message) {
    _bonusRate = static_cast<float>(JsonHelper::getDouble(message, "bonus_multi"));
    _hud->setBonusRate(_bonusRate);
}

void GPVorlScene::handlePlayerHandCard(const JsonDocument& message) {
    _firstTurnIndex = JsonHelper::getInt(message, "first_turn_index");
    receiveHand(kUserPlace, message);
}

void GPVorlScene::handleBotHandCard(const JsonDocument& message) {
    receiveHand(placeOf(JsonHelper::getInt(message, "bot_id")), message);
}

// Hands may come in any order, since each goes to its own place. Only the one that brings the
// count level with the number of slots starts the deal: with 4 slots, the fourth message.
void GPVorlScene::receiveHand(int place, const JsonDocument& message) {
    for (const CardValue card : JsonHelper::getInts(message, "hand_cards")) {
        _dealtHands[place].push_back(card);
    }
    if (++_handsReceived == _seats->getNumberSlot()) {
        prepareDeck();
        handleDealCards();
    }
}

void GPVorlScene::handleDealCards() {
    // From here onQuit answers with a notice instead of leaving.
    _canQuit = false;
    _startPending = false;
    ++_dealCount;
    ++s_startMatchCount;
    showBreakButtons(false);
    removePopup(BoardID::VideoRewards);

    const int firstPlace = placeOf(_firstTurnIndex);
    _hud->setShowQornFirst(firstPlace);
    // The dealer needs the seat positions and the card positions before the animation starts.
    _dealer->setListSlotPos(_hud->getListDealCardPosition(_seats->getListReadySlotOrderIdx()), kUserPlace);
    _dealer->setPosDealCardLayer(_cards->listPositionCardsOnHandAccordingNumberCardsOfAllPlayers(_dealtHands),
                                 firstPlace);
    _dealer->playDealCardAnimation();
    reportMatchStart();
}

void GPVorlScene::reportMatchStart() const {
    const double money = UserData::getInstance()->getMoney();
    Firebase::logStartMatch(std::to_string(static_cast<int>(_city)), std::to_string(_table), money, _bet,
                            shareOfUserMoney(_bet), 0, s_startMatchCount);

    CallToOtherLanguage* host = CallToOtherLanguage::getInstance();
    const bool online = host->checkInternet();
    Firebase::logNetwork(online);
    if (!online) {
        host->showAlert(text(TextId::NoInternet));
    }
}

void GPVorlScene::onDealCardCallback() {
    // The counter is tested before it grows, so counting from 0 the sound plays for cards 0, 3, 6
    // and so on.
    if (_dealtCardCount++ % kCardsPerDealSound == 0) {
        SoundManager::playSoundEffect(SoundEvent::DealCard);
    }
    _hud->setNumTakeCard(_hud->getNumTakeCard() - 1, false, true);
}

void GPVorlScene::posDealCardCallback() {
    _dealer->setVisible(false);
    _cards->setVisible(true);
    _cards->initListHandCardsAllUser(_dealtHands);
    _cards->showOrHideButtonXep(true);
    // Sets the deck counter outright, replacing whatever the card-by-card countdown from kDeckSize
    // had reached.
    _hud->setNumTakeCard(_seats->getNumberRemainCardsAfterDealCardFinish(), false, true);
    _hud->finishDealCard();
    MessageSender::requestDealCardFinish();
}

}  // namespace quav
