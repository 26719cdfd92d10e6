#pragma once

#include "channel/MessageSender.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/profile/SvrUserProfile.h"
#include "support/game/CardText.h"
#include "support/game/GameTest.h"
#include "support/game/Shortcuts.h"

namespace quav::test {

/// A running server, and the means to put a match into any position without playing up to it.
class MatchTest : public ServerTest {
protected:
    using enum MessageID;
    using Ids = std::vector<MessageID>;

    static constexpr double kBet = 1000;
    static constexpr double kMoney = 20'000'000;

    static VorlGameMatchManager& manager() { return *VorlGameMatchManager::getInstance(); }
    static MatchState& table() { return manager().state(); }
    static HandCard& seat(int slot) { return table().handCards.at(slot); }

    void sitDown(CityType city, double bet = kBet, double balance = kMoney) {
        setBalance(balance);
        MessageSender::requestFlightNow(static_cast<int>(city), 1, bet);
        exchange();
    }

    /// Up to the deal, with winnings not multiplied. Returns the messages on the way.
    Ids deal() {
        MessageSender::requestStartGame();
        Ids ids = exchange(6);
        table().bonusMultiplier = 1;
        return ids;
    }

    /// Makes it that seat's turn, with the step offered.
    static void offer(int slot, TurnStep step) {
        MatchState& state = table();
        state.matchPhase = MatchPhase::Playing;
        state.currentTurnIndex =
            static_cast<int>(std::ranges::find(state.playOrder, slot) - state.playOrder.begin());
        state.previousTurnIndex = (state.currentTurnIndex + state.seatCount() - 1) % state.seatCount();
        state.turnStep = step;
        state.stepActionDone = TurnStep::Begin;
    }

    /// Lets that time pass and returns the ids of what the server sent, which `last` then reads.
    Ids exchange(double seconds = kFrame) {
        run(seconds);
        _answers = takeAnswers();
        Ids ids;
        for (const Answer& answer : _answers) {
            ids.push_back(answer.id);
        }
        return ids;
    }

    /// A null value if there was none.
    const JsonValue& last(MessageID id) const {
        static const JsonValue none;
        const auto found = std::find_if(_answers.rbegin(), _answers.rend(),
                                        [id](const Answer& answer) { return answer.id == id; });
        return found == _answers.rend() ? none : found->message;
    }
    std::string lastText(MessageID id) const { return JsonHelper::convertValueToString(last(id)); }

    /// One member of every seat's player data.
    std::vector<double> column(MessageID id, const char* key) const {
        std::vector<double> values;
        for (const JsonValue& player : JsonHelper::getArray(last(id), "list_player_data")) {
            values.push_back(JsonHelper::getDouble(player, key));
        }
        return values;
    }

private:
    std::vector<Answer> _answers;
};

}  // namespace quav::test
