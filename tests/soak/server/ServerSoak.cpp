// `quav_soak server`: whole matches at all four places, through the message channel.

#include <cmath>
#include <memory>

#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/Globals.h"
#include "common/MoneyText.h"
#include "server/profile/CityType.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrShop.h"
#include "soak/MatchSoak.h"
#include "soak/Soak.h"
#include "soak/server/Auditor.h"
#include "soak/server/RandomUser.h"
#include "support/game/HeadlessGame.h"

namespace quav::soak {
namespace {

// A frame as long as the longest pause of a computer player.
constexpr double kFrameSeconds = 0.5;
constexpr int kMaxFramesPerMatch = 1000;
constexpr int kMaxMatchesPerStay = 12;
constexpr int kMaxMoneyDigits = 15;
constexpr int kMinMoneyDigits = 4;
constexpr MessageID kLastMessage = MessageID::CheckJackpotMoney;

class ServerSoak : public MatchSoak {
public:
    explicit ServerSoak(unsigned seed) : _game({.seed = seed}), _dice(seed), _user(_dice) {
        _game.host.stopRecording();
        _game.listen([this](MessageID id, const JsonDocument& message) { onMessage(id, message); });
        digestEveryMessage();
        _game.startServer();
        for (const SvrTable& table : SvrShop::getTables()) {
            SvrShop::applyAlreadyBuyTable(table.id);
        }
    }

    ~ServerSoak() override { MessageHandler::getInstance()->unregisterHandleMessage(this); }

    void playMatch() override {
        if (_matchesLeftInStay-- == 0) {
            changeTable();
        }
        const int ended = _auditor.matchesEnded();
        MessageSender::requestStartGame();
        for (int frame = 0; _auditor.matchesEnded() == ended; ++frame) {
            require(frame < kMaxFramesPerMatch, "the match does not end");
            if (std::exchange(_turnedAway, false)) {
                changeTable();
                MessageSender::requestStartGame();
            }
            _game.step(kFrameSeconds);
        }
        _game.step(kFrameSeconds);  // For what the user still sends after the end.
        _auditor.checkStoredMoney();
    }

    Tally tally() const override { return _auditor.tally(); }
    std::uint64_t digest() const override { return _digest.value(); }

private:
    // Requests as well as answers.
    void digestEveryMessage() {
        for (int id = 0; id <= static_cast<int>(kLastMessage); ++id) {
            MessageHandler::getInstance()->registerHandleMessage(
                this, MessageID{id}, [this](MessageID, const JsonDocument& message) {
                    _digest.add(JsonHelper::convertDocumentToString(message));
                });
        }
    }

    void onMessage(MessageID id, const JsonDocument& message) {
        _turnedAway |= id == MessageID::QuitInGameAnswer || id == MessageID::CheckJackpotMoney;
        _auditor.onMessage(id, message);
        _user.onMessage(id, message);
    }

    // Sits down with a new balance of any size, half the time without leaving the old table first.
    void changeTable() {
        if (_dice.oneIn(2)) {
            MessageSender::requestQuitInGame();
        }
        const int city = 1 + _dice.below(static_cast<int>(CityType::Jackpot));
        const double money = randomBalance(CityType{city});
        _game.setBalance(money);
        _auditor.readUserMoney();
        chooseRecord();
        MessageSender::requestFlightNow(city, _dice.pick(SvrShop::getTables()).id, randomBet(city, money));
        _game.step(kFrameSeconds);
        _turnedAway = false;
        _matchesLeftInStay = _dice.below(kMaxMatchesPerStay);
    }

    // Random play loses too often ever to meet the hard level, so the record is made a winner's at times.
    void chooseRecord() {
        const bool isWinner = _dice.oneIn(2);
        SvrUserProfile::setCountWinMatchUser(isWinner ? kMaxMatchesPerStay : 0);
        SvrUserProfile::setCountLoseMatchUser(isWinner ? 0 : kMaxMatchesPerStay);
    }

    double randomBalance(CityType city) {
        double money = 1 + _dice.below(9);
        const int digits = kMinMoneyDigits + _dice.below(kMaxMoneyDigits - kMinMoneyDigits + 1);
        for (int digit = 1; digit < digits; ++digit) {
            money = money * 10 + _dice.below(10);
        }
        return city == CityType::Jackpot ? std::max(money, s_jackpotRequire.requireMoneyMinimum) : money;
    }

    // One of those on offer, or an odd and ruinous share of the balance.
    double randomBet(int city, double money) {
        const std::vector<double> offered = amountsFor(s_betRange, 0, city, money);
        require(!offered.empty(), "no bet is on offer");
        return _dice.oneIn(4) ? std::floor(money / (1 + _dice.below(20))) : _dice.pick(offered);
    }

    test::HeadlessGame _game;
    test::Dice _dice;
    RandomUser _user;
    Auditor _auditor;
    Digest _digest;
    int _matchesLeftInStay = 0;
    bool _turnedAway = false;
};

}  // namespace

void addServerCommand(CLI::App& app) {
    addMatchCommand(app, "server", "Whole matches against the server, without screens",
                    [](unsigned seed) { return std::make_unique<ServerSoak>(seed); });
}

}  // namespace quav::soak
