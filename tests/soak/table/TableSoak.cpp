// `quav_soak table`: whole matches on screen at all four places, played by touch.

#include <array>
#include <memory>

#include <fmt/core.h>

#include "common/Globals.h"
#include "engine/input/Input.h"
#include "server/match/VorlGameMatchManager.h"
#include "server/services/SvrShop.h"
#include "soak/MatchSoak.h"
#include "soak/Soak.h"
#include "soak/server/Auditor.h"
#include "soak/table/ScreenAudit.h"
#include "support/game/TableGame.h"
#include "support/game/TablePlayer.h"

namespace quav::soak {
namespace {

using test::TableGame, test::TablePlayer;

// Longer than any animation that runs while the game waits for the user.
constexpr double kSecondsToRest = 6;
// Longer than the end of a jackpot round, with an erratic answer on top.
constexpr double kStallSeconds = 180;
constexpr double kLeavingSeconds = 10;
// Odds rather than a count: after each match the user moves on with a chance of one in ten.
constexpr int kMatchesPerStay = 10;
constexpr int kGesturesPerBackKey = 2000;

// From a fast machine to one that stutters.
constexpr std::array kLongestFrames{1.0 / 60, 0.05, 0.1, 0.1, 0.25, 0.25};
// A user with the first of these is soon broke.
constexpr std::array kBalances{5e3, 8e4, 3e6, 7e8, 9e12};
// The seed picks one in turn: seeds 1 to 4 take the four sizes in order, and seed 5 starts again
// with the first.
constexpr std::array kScreens{engine::Size{1280, 720}, engine::Size{1024, 768}, engine::Size{1600, 720},
                              engine::Size{1080, 720}};

// The names must match the keys preset in _tally, or a kind of table would be counted under a
// second entry.
std::string nameOfTable() {
    const MatchState& state = TableGame::server();
    return state.matchBundle.isJackpot ? "table: jackpot" : fmt::format("table: {} seats", state.seatCount());
}

// Plays through the touch player while two hooks do the checking: onMessage feeds the auditor and
// sets the flags that steer playMatch, and the frame hook audits the screen whenever the table
// comes to rest.
class TableSoak : public MatchSoak {
public:
    // The dice take the complement of the seed, so their throws do not start from the same seed as
    // the player's. The hooks are set before the start, so messages sent from then on reach the
    // digest.
    explicit TableSoak(unsigned seed)
        : _game({.frameSize = kScreens[(seed - 1) % kScreens.size()], .seed = seed}),
          _dice(~seed),
          _player(_game, TablePlayer::Style::Erratic, seed) {
        _game.host.stopRecording();
        _game.listen([this](MessageID id, const JsonDocument& message) { onMessage(id, message); });
        _player.onFrame([this] { auditIfRestBegins(); });
        // Now and then there is an interstitial, whose end the host never reports.
        _game.host.handle("call_CanShowInterstitialAds", [this](const HostCall&) { return _dice.oneIn(3); });
        _game.startOnEmptyScene();
    }

    void playMatch() override {
        _player.setLongestFrame(_dice.pick(kLongestFrames));
        const int ended = _auditor.matchesEnded();
        // The end is noticed by the auditor's count, which rises while messages arrive inside
        // playOn. Being turned away before that only leads to another table and not to the end of
        // the loop.
        while (_auditor.matchesEnded() == ended) {
            if (!TableGame::table() || _turnedAway) {
                changeTable();
            }
            playOn();
        }
        // The match is over for the server, but the screen still has to show its end. Play goes on
        // until the break begins, free gold is offered or the table is gone.
        while (TableGame::table() && !TablePlayer::isInBreak() && !_broke) {
            playOn();
        }
        if (TableGame::table()) {
            waitForAudit();
            // Drawn only after the audit: with this flag set, momentToAudit names no moment for a
            // finished match, and waitForAudit would run out of time.
            _turnedAway = _dice.oneIn(kMatchesPerStay);
        }
        _broke = false;
        _auditor.checkStoredMoney();
    }

    Tally tally() const override {
        Tally all = _auditor.tally();
        // Inserting leaves existing entries alone, so the auditor's count stands wherever both use
        // the same name.
        all.insert(_tally.begin(), _tally.end());
        for (const auto& [gesture, count] : _player.tally()) {
            all["player: " + gesture] = count;
        }
        return all;
    }

    std::uint64_t digest() const override { return _digest.value(); }

private:
    void onMessage(MessageID id, const JsonDocument& message) {
        _digest.add(JsonHelper::convertDocumentToString(message));
        _auditor.onMessage(id, message);
        _lastMessageAt = _player.secondsPlayed();
        // A message may change the state without moving anything, so the table has to be audited
        // afresh.
        _audited = false;
        // A message without this field counts as accepted. Adding zero still creates the entry, so
        // it is listed even when no move was refused.
        _tally["move refused"] += JsonHelper::getBool(message, "action_result", true) ? 0 : 1;
        switch (id) {
            case MessageID::EndMatch: ++_tally[nameOfTable()]; break;
            case MessageID::CheckJackpotMoney: _turnedAway = true; break;
            case MessageID::OpenTicketAnswer:
                // Keeps a flag that is already set; a result of 1 does not clear it.
                _turnedAway |= JsonHelper::getInt(message, "result") != 1;
                break;
            case MessageID::ShowGoldBonusPopupAnswer: _broke = true; break;
            // Bonuses change the balance outside a match, so the auditor reads it again before it
            // next checks the stored money.
            case MessageID::GoldBonusAnswer: ++_tally["free gold"]; [[fallthrough]];
            case MessageID::HourlyBonusAnswer:
            case MessageID::LogInBonusAnswer: _auditor.readUserMoney(); break;
            default: break;
        }
    }

    void playOn() {
        // Counted in the player's own seconds since the last message of any kind, not in real
        // time.
        require(_player.secondsPlayed() - _lastMessageAt < kStallSeconds, "the match has stalled");
        // One time in four the user thinks long enough for the table to settle. Whatever branch is
        // taken, a normal gesture follows below.
        if (TablePlayer::isAsked() && !TablePlayer::openPopup() && _dice.oneIn(4)) {
            waitForAudit();
        } else if (_dice.oneIn(kGesturesPerBackKey)) {
            ++_tally["back key at any moment"];
            engine::input().pressKey(engine::Key::Back);
        } else if (_dice.oneIn(kGesturesPerBackKey / 10) && !TablePlayer::openPopup()) {
            // The press can fail, and only one that succeeded is counted.
            _tally["wish to leave withdrawn"] += _player.press("ButtonOpenState") ? 1 : 0;
        }
        _player.act();
    }

    // The name of this moment, or null while the screen lags behind the server on purpose: during the deal
    // and the settlement, and from clearing the table until the next match is announced.
    const char* momentToAudit() const {
        // Asked first because without a match there is no state whose phase could be read.
        if (!VorlGameMatchManager::existingInstance()) {
            return nullptr;
        }
        switch (TableGame::server().matchPhase) {
            case MatchPhase::InfoSent: return "audit: before the deal";
            case MatchPhase::Playing:
                return TablePlayer::isAsked() ? "audit: the user is asked" : "audit: between moves";
            case MatchPhase::Finished:
                // A finished match is compared only when the screen has caught up, which the break
                // or the offer of free gold shows.
                return !_turnedAway && (TablePlayer::isInBreak() || _broke) ? "audit: after the match"
                                                                            : nullptr;
            default: return nullptr;
        }
    }

    // Audits once per rest. Movement or a message clears _audited; a moment that must not be
    // audited leaves it clear, so the next frame tries again.
    void auditIfRestBegins() {
        if (!isTableAtRest()) {
            _audited = false;
        } else if (const char* moment = _audited ? nullptr : momentToAudit()) {
            auditScreen();
            // Reached only if the audit did not throw, so the tally counts passed audits.
            ++_tally[moment];
            _audited = true;
        }
    }

    // The player is quick, and would seldom see the table at rest while it waits for them.
    void waitForAudit() {
        const double limit = _player.secondsPlayed() + kSecondsToRest;
        // Clearing the flag forces a new audit even if this rest has had one. The loop itself only
        // lets frames pass; the frame hook runs the audit and sets the flag that ends it.
        for (_audited = false; !_audited; _player.wait(TableGame::kFrame)) {
            require(_player.secondsPlayed() < limit, "the table does not come to rest");
        }
    }

    void leaveTable() {
        // Does nothing when no table is on stage. Otherwise it asks to close, then answers the
        // popup with yes or quit, and leaves any other popup to the player's usual gestures.
        for (const double limit = _player.secondsPlayed() + kLeavingSeconds; TableGame::table();) {
            require(_player.secondsPlayed() < limit, "the user cannot leave");
            if (!TablePlayer::openPopup()) {
                _player.press("ButtonCloseState");
            } else if (!_player.press("ButtonYes") && !_player.press("ButtonQuit")) {
                _player.act();
            }
            _player.wait(0.3);
        }
    }

    void changeTable() {
        leaveTable();
        // Other scenes are not waited for, such as the empty one that the first match starts from.
        if (SceneManager::getInstance()->getCurrentSceneID() == SceneID::Lobby) {
            _game.waitForScene(SceneID::Lobby);
        }
        _game.host.setRemote("function_ads_show_exit_game_enable", _dice.oneIn(3));
        const int city = 1 + _dice.below(static_cast<int>(CityType::Jackpot));
        double money = _dice.pick(kBalances);
        if (CityType{city} == CityType::Jackpot) {
            // Raised before the bets are worked out, so a balance of 5000 is offered the bets of
            // the raised sum.
            money = std::max(money, s_jackpotRequire.requireMoneyMinimum);
        }
        const double bet = _dice.pick(amountsFor(s_betRange, 0, city, money));
        // One time in six the bet is a quarter of the balance, on offer or not: 80,000 gives
        // 20,000.
        _game.sitDown(CityType{city}, _dice.oneIn(6) ? money / 4 : bet, money,
                      _dice.pick(SvrShop::getTables()).id);
        // Must follow sitting down, which brings the new balance the auditor is to start from.
        _auditor.readUserMoney();
        // A flag raised while leaving belongs to the old table and must not send the user away
        // from the new one.
        _turnedAway = false;
        _broke = false;
    }

    // Declared before the player, which is constructed from it.
    TableGame _game;
    test::Dice _dice;
    TablePlayer _player;
    Auditor _auditor;
    Digest _digest;
    // Preset so that a kind that never came up is listed with zero instead of being absent.
    Tally _tally{{"table: 2 seats", 0}, {"table: 3 seats", 0}, {"table: 4 seats", 0},
                 {"table: jackpot", 0}, {"free gold", 0},      {"back key at any moment", 0}};
    double _lastMessageAt = 0;
    // Since the last movement or message.
    bool _audited = false;
    // It is time for another table.
    bool _turnedAway = false;
    // Free gold is on offer in place of the break.
    bool _broke = false;
};

}  // namespace

void addTableCommand(CLI::App& app) {
    addMatchCommand(app, "table",
                    "Whole matches on screen, played by touch; the seed also picks the screen's ratio",
                    [](unsigned seed) { return std::make_unique<TableSoak>(seed); });
}

}  // namespace quav::soak
