#pragma once

#include <array>
#include <cstdint>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "rules/VorlResultType.h"
#include "soak/Soak.h"

namespace quav::soak {

/// Follows the server's answers with books of its own, in integers, and throws a Fault where they differ
/// or where a card is lost or doubled.
class Auditor {
public:
    Auditor();

    /// After the user's money was changed from outside a match.
    void readUserMoney();
    void onMessage(MessageID id, const JsonValue& message);
    /// Once everything that a match brings has arrived.
    void checkStoredMoney() const;

    int matchesEnded() const { return _matchesEnded; }
    const Tally& tally() const { return _tally; }

private:
    using Money = std::int64_t;

    void onJoin(const JsonValue& answer);
    void onNewBots(const JsonValue& message);
    void onMatchInfo(const JsonValue& message);
    void onGetCard(const JsonValue& answer);
    void onEndMatch(const JsonValue& message);
    void onFees(const JsonValue& message);
    void onClaim(const JsonValue& message);

    /// What the loser owes for that result and place.
    Money debtOf(const JsonValue& loser, VorlResultType winnerType, int seats) const;
    void book(int slot, Money change);
    void checkBalances(const JsonValue& players, const char* slotKey) const;
    static void checkCards();

    std::array<Money, 4> _balances{};
    std::array<int, 4> _takes{};
    Money _bet = 0;
    Money _multiplier = 1;
    Money _pot = 0;
    bool _inMatch = false;
    int _matchesEnded = 0;
    Tally _tally;
};

}  // namespace quav::soak
