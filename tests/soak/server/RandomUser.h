#pragma once

#include <functional>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "rules/RuleGiveCard.h"
#include "support/game/Dice.h"

namespace quav::soak {

/// The client's side of a match, known from the messages alone. Acknowledges every step, makes random legal
/// moves, and now and then sends a wrong, repeated or untimely request, which must come to nothing.
class RandomUser {
public:
    explicit RandomUser(test::Dice& dice) : _dice(dice) {}

    void onMessage(MessageID id, const JsonValue& message);

private:
    void onOffer(MessageID id, const JsonValue& offer);
    void onAnswer(MessageID id, const JsonValue& answer);
    void checkOwnAnswer(MessageID id, const JsonValue& answer);
    void readOwnCards(const JsonValue& playerData);

    void getCard(const JsonValue& offer);
    void throwCard();
    void showCards(const JsonValue& offer);
    void giveCards(const JsonValue& offer);
    /// Sends a legal move, sometimes twice.
    void move(const std::function<void()>& request);

    /// Whether to try a wrong move first; counts the refusal that it must earn.
    bool blunders();
    /// Any move but that of the step `offered` to the user.
    void moveOutOfTurn(MessageID offered);
    void acknowledgeEveryStep(int slot);
    CardValue cardNotHeld();

    test::Dice& _dice;
    CardList _hand;
    CardList _taken;
    bool _awaitsAnswer = false;
    bool _expectsTake = false;
    int _refusalsDue = 0;
    int _lastSlot = 0;
};

}  // namespace quav::soak
