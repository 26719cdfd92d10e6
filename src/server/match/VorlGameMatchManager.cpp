/*
 * Receives the client's requests during a stay at the table and passes each to the part of the
 * match that handles it. joinGame() clears the former stay, sets up fresh state and registers the
 * handlers; leaveTable() removes them again, both before a new stay and before the instance is
 * destroyed. endGame() answers the client first and then destroys the manager, while
 * destroyInstance() alone sends nothing.
 */
#include "server/match/VorlGameMatchManager.h"

#include <array>

#include "channel/AnswerResults.h"
#include "channel/MessageHandler.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/MatchMessages.h"

namespace quav {
namespace {

// Has to agree with the switch in onMessage(): a request missing here is not registered, and one
// missing there is ignored.
constexpr std::array kRequests{
    MessageID::QuitInGameRequest,      MessageID::StartGameRequest,     MessageID::DealCardFinishRequest,
    MessageID::BeginTurnFinishRequest, MessageID::GetCardRequest,       MessageID::GetCardDoneRequest,
    MessageID::ThrowCardRequest,       MessageID::ThrowCardDoneRequest, MessageID::ShowCardRequest,
    MessageID::ShowCardDoneRequest,    MessageID::GiveCardRequest,      MessageID::GiveCardDoneRequest,
};

// These counters are static members of ServerOffline and outlive the manager, so a new stay would
// otherwise carry on from the last one.
void resetStayCounters() {
    ServerOffline::_winJackpotRound = 0;
    ServerOffline::_matchCountPerOneTimeEnterRoom = 0;
}

}  // namespace

// The table is left while the manager still exists, because its handlers hold a bare pointer to
// it.
void VorlGameMatchManager::destroyInstance() {
    if (VorlGameMatchManager* manager = existingInstance()) {
        manager->leaveTable();
    }
    NodeSingleton::destroyInstance();
}

bool VorlGameMatchManager::init() {
    keepActiveOffStage();
    resetStayCounters();
    return true;
}

// The user has no entry in `botDatas`, so slot 1 reads entry 0 and slot 3 reads entry 2. If only
// two players are stored, slot 3 gets an empty record.
SvrBotData VorlGameMatchManager::getBotData(int slot) const {
    return isBotSlot(slot) && slot <= std::ssize(_state.botDatas) ? _state.botDatas[slot - 1] : SvrBotData{};
}

engine::Color VorlGameMatchManager::getTurnColor(int order) {
    constexpr engine::Color kMagenta{255, 0, 255}, kOrange{255, 127, 0}, kYellow{255, 255, 0},
        kBlue{0, 0, 255};
    constexpr std::array kColors{kMagenta, kOrange, kYellow, kBlue};
    return order >= 0 && order < std::ssize(kColors) ? kColors[order] : engine::Color{};
}

// The old stay has to end before the state is replaced; otherwise its pending actions could run
// against the new match.
void VorlGameMatchManager::joinGame(const GameMatchBundle& bundle) {
    leaveTable();
    resetStayCounters();
    _state = {};
    _state.matchPhase = MatchPhase::Joined;
    _state.matchBundle = bundle;
    // One hand is added for each slot in ascending order, so that a slot number is also the index
    // into `handCards`, as getHandCard() expects.
    for (int slot = 0; slot < bundle.seatCount(); ++slot) {
        _state.handCards.emplace_back(slot);
    }
    for (const MessageID request : kRequests) {
        MessageHandler::getInstance()->registerHandleMessage(
            this, request, [this](MessageID id, const JsonDocument& message) { onMessage(id, message); });
    }
}

// The moves are made for kUserSlot, whatever slot the request names. For GetCardRequest the slot
// is the seat the card is to come from, and for the Done requests it is the seat whose step has
// been shown. A request without a slot counts as kNoSlot.
void VorlGameMatchManager::onMessage(MessageID id, const JsonDocument& request) {
    const int slot = JsonHelper::getInt(request, kPlayerIndexKey, kNoSlot);
    switch (id) {
        case MessageID::StartGameRequest: return onStartRequest();
        case MessageID::QuitInGameRequest: return endGame();
        case MessageID::DealCardFinishRequest: return onMatchLoop();
        case MessageID::BeginTurnFinishRequest: return logicPlayerTurnStep();

        case MessageID::GetCardRequest: return onMessagePlayerTurnStepGetCardAction(kUserSlot, slot);
        case MessageID::ThrowCardRequest:
            return onMessagePlayerTurnStepThrowCardAction(kUserSlot,
                                                          JsonHelper::getInt(request, "card_value", kNoCard));
        case MessageID::ShowCardRequest:
            return onMessagePlayerTurnStepShowCardAction(
                kUserSlot, JsonHelper::getIntLists(request, "list_combination"));
        case MessageID::GiveCardRequest:
            return onMessagePlayerTurnStepGiveCardAction(kUserSlot, readLayOffs(request));

        case MessageID::GetCardDoneRequest: return onStepShown(slot, TurnStep::GetCard);
        case MessageID::ThrowCardDoneRequest: return onStepShown(slot, TurnStep::ThrowCard);
        case MessageID::ShowCardDoneRequest: return onStepShown(slot, TurnStep::ShowCard);
        case MessageID::GiveCardDoneRequest: return onStepShown(slot, TurnStep::GiveCard);
        default: return;
    }
}

void VorlGameMatchManager::onKick() {
    sendMessageQuitMatch(kResultOk);
    endGame();
}

// The instance has left the table when this returns, with its handlers and actions gone, so a
// caller should do no more match work afterwards.
void VorlGameMatchManager::endGame() {
    sendMessageQuitMatch(kResultOk);
    engine::keepUntilFrameEnd(this);  // This runs inside one of the manager's own handlers.
    destroyInstance();
}

// Works at any time, even without a stay. If the message handler does not exist, there is nothing
// to unregister from.
void VorlGameMatchManager::leaveTable() {
    stopAllActions();
    if (MessageHandler* handlers = MessageHandler::existingInstance()) {
        handlers->unregisterHandleMessage(this);
    }
}

void VorlGameMatchManager::sendMessageQuitMatch(int result) {
    sendToClient(makeMessage(MessageID::QuitInGameAnswer).add("result", result));
}

}  // namespace quav
