/*
 * Seats a user at a table and fixes which cards the next match deals. Sitting down sets the
 * balance, copies the server's profile to the client, hooks the two hand messages and moves to the
 * table scene. A stacked deal waits in the object, by slot, until those messages pass; the hook
 * then writes the cards into both the server's match state and the message, so the two sides
 * agree. Stacking needs the server's match state, so it comes after sitting down.
 */
#include "support/game/TableGame.h"

#include <algorithm>
#include <stdexcept>

#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/UserData.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/LevelProgress.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrShop.h"
#include "support/game/CardText.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlUserSlotNode.h"

namespace quav::test {
namespace {

// What the lobby would have asked the server for.
void copyProfileToClient() {
    UserData* user = UserData::getInstance();
    const LevelProgress progress = LevelProgress::ofUser();
    user->setUserName(SvrUserProfile::getName());
    user->setAvatarLink(SvrUserProfile::getAvatar());
    user->setMoney(SvrUserProfile::getMoney());
    user->setLevel(progress.level);
    user->setLevelExp(progress.experience);
    user->setNextLevelExp(progress.experienceNeeded);
}

// The cards that are not spoken for, well mixed.
CardList restOfPack(const std::vector<CardList>& hands, const CardList& pile) {
    constexpr int kStride = 15;  // Shares no factor with the size of the pack, so it meets every card.
    CardList rest;
    for (int index = 0; index < kDeckSize; ++index) {
        rest.push_back(index * kStride % kDeckSize);
    }
    // A card already struck is gone from the rest, so erase returns 0 when a card is named twice,
    // whether in one hand, in two, or in a hand and the pile.
    const auto strike = [&rest](const CardList& used) {
        for (const CardValue card : used) {
            if (std::erase(rest, card) == 0) {
                throw std::invalid_argument("dealt twice: " + text(CardList{card}));
            }
        }
    };
    std::ranges::for_each(hands, strike);
    strike(pile);
    return rest;
}

}  // namespace

TableGame::TableGame(const engine::testing::HeadlessOptions& options, Language language)
    : RunningGame(options, language) {}

TableGame::~TableGame() {
    // The registered handlers are bound to this object, so they must go before it does. The
    // address of the stacked hands is the key they were registered under.
    MessageHandler::getInstance()->unregisterHandleMessage(&_stackedHands);
}

void TableGame::sitDown(CityType city, double bet, double money, int table) {
    if (!engine::stage().runningScene()) {
        startOnEmptyScene();
    }
    if (!SvrShop::isBuyTable(table)) {
        SvrShop::applyAlreadyBuyTable(table);
    }
    // The balance comes first, since the next call copies it to the client.
    setBalance(money);
    copyProfileToClient();

    // Ahead of the table's own handlers, which then see the stacked hands.
    MessageHandler* handlers = MessageHandler::getInstance();
    // Drops the hooks of an earlier call, so that sitting down again does not leave two sets.
    handlers->unregisterHandleMessage(&_stackedHands);
    for (const MessageID id : {MessageID::PlayerHandCard, MessageID::BotHandCard}) {
        handlers->registerHandleMessage(&_stackedHands, id, std::bind_front(&TableGame::swapHand, this));
    }

    MessageSender::requestFlightNow(static_cast<int>(city), table, bet);
    step();
    if (SceneManager* scenes = SceneManager::getInstance();
        scenes->getCurrentSceneID() != SceneID::Gameplay) {
        using namespace TableParameter;
        // The bet key is written with its namespace because in a member function the plain name
        // would find the class's own default bet.
        scenes->openScene(SceneID::Gameplay, ValueMapIntKey{{kCity, static_cast<int>(city)},
                                                            {kTable, table},
                                                            {TableParameter::kBet, bet},
                                                            {kBonusRate, 1},
                                                            {kJackpot, city == CityType::Jackpot}});
    }
    waitForScene(SceneID::Gameplay);
}

void TableGame::stackNextDeal(const StackedDeal& deal) {
    MatchState& state = server();
    state.firstSeat = deal.firstSlot;
    _stackedHands.assign(state.seatCount(), {});
    // At most one hand per seat. Slots without one stay empty and are filled below.
    std::ranges::transform(deal.hands, _stackedHands.begin(), cards);
    _stackedPile = cards(deal.pile);

    CardList rest = restOfPack(_stackedHands, _stackedPile);
    for (int slot = 0; slot < state.seatCount(); ++slot) {
        CardList& hand = _stackedHands[slot];
        // If slot 1 begins and brings ten cards, it takes none from the rest, while an empty slot
        // 0 takes nine.
        while (std::ssize(hand) < (slot == deal.firstSlot ? kFullHandSize : kHandSize)) {
            hand.push_back(rest.back());
            rest.pop_back();
        }
    }
    // The named cards stay in front, so they are drawn before the filler.
    _stackedPile.insert(_stackedPile.end(), rest.begin(), rest.end());
}

void TableGame::swapHand(MessageID id, const JsonDocument& message) {
    const int slot = id == MessageID::PlayerHandCard ? kUserSlot : JsonHelper::getInt(message, "bot_id");
    // Nothing is stacked for this slot, or it has been dealt already: the server's own cards
    // stand.
    if (slot >= std::ssize(_stackedHands) || _stackedHands[slot].empty()) {
        return;
    }
    MatchState& state = server();
    // Reversed, because the stacked pile has its next card in front and the server's pile has it
    // at the back.
    state.drawPile.assign(_stackedPile.rbegin(), _stackedPile.rend());
    // Taking the hand empties the slot, so a later match is dealt as usual unless another deal is
    // stacked.
    const CardList& hand = state.handCards[slot].hand = std::exchange(_stackedHands[slot], {});

    // Changed in place, so that handlers called after this one read the stacked cards.
    JsonValue& dealt = const_cast<JsonDocument&>(message)["hand_cards"];
    for (rapidjson::SizeType index = 0; index < dealt.Size(); ++index) {
        dealt[index].SetInt(hand.at(index));
    }
}

GPVorlScene* TableGame::table() {
    const engine::Scene* scene = engine::stage().runningScene();
    return scene && !scene->children().empty() ? dynamic_cast<GPVorlScene*>(scene->children().front().get())
                                               : nullptr;
}

GPVorlControlCardLayer& TableGame::cardLayer() {
    return *table()->getControlLayer();
}

GPVorlInterfaceLayer& TableGame::hud() {
    return *table()->getInterfaceLayer();
}

MatchState& TableGame::server() {
    return VorlGameMatchManager::existingInstance()->state();
}

std::string TableGame::moneyShown(int slot) {
    return engine::findNode<engine::Text>(table()->getInterfaceLayer()->getSlotNode(slot), "TextMoney")
        ->text();
}

}  // namespace quav::test
