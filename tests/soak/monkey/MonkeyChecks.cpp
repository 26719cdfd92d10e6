// What must hold whatever the monkey has done.

#include <algorithm>

#include <fmt/core.h>

#include "cards/GPVorlControlCardLayer.h"
#include "common/MoneyText.h"
#include "common/UserData.h"
#include "engine/action/Scheduler.h"
#include "engine/ui/Text.h"
#include "server/profile/SvrUserProfile.h"
#include "soak/monkey/LeakWatch.h"
#include "soak/monkey/Logbook.h"
#include "soak/monkey/MoneyLabels.h"
#include "soak/monkey/Monkey.h"
#include "soak/monkey/OwnState.h"
#include "soak/monkey/Screen.h"
#include "soak/table/ScreenAudit.h"
#include "ui/widgets/ClientMoney.h"

namespace quav::soak {
namespace {

using test::TableGame, test::TablePlayer;

// Longer than any animation that runs while the game waits for the user.
constexpr double kRestSeconds = 4;
// Enough to finish a match that has just been dealt, several times over.
constexpr double kSecondsToGetHome = 600;
constexpr double kMoment = 0.3;
// How often the labels of the money are looked at while the game is quiet.
constexpr double kLabelCheckSeconds = 1;
// Longer than a count-down waits from one tick to the next: a second and a little, and the longest frame, in
// which a tick may come late. The first tick after the clock moves still comes where the seconds used to be.
constexpr double kLongestTickGap = 1.3;

// The buttons that a player would take for a way out, the likeliest first.
constexpr const char* kWaysOut[] = {"ButtonQuit", "ButtonGetGold", "ButtonClose", "ButtonReceive", "ButtonOk",
                                    "ButtonOK",   "ButtonLater",   "ButtonNo",    "ButtonOpen"};

bool waitsForUser(const Screen& screen) {
    return screen.isClearLobby() ||
           (screen.isClear() && (TablePlayer::isAsked() || TablePlayer::isInBreak()));
}

// A popup that announces a reward, or the lottery, shows the money from before it until it is taken.
bool announcesReward(const engine::Node& cover) {
    const std::string name = classNameOf(cover);
    const engine::Node* lottery = cover.descendantByName("PanelLotteryAnim");
    return name == "RewardPopup" || name == "DailyBonusPopup" ||
           (name == "VideoRewardsPopup" && lottery && lottery->isVisible());
}

bool offersReward(const Screen& screen) {
    return std::ranges::any_of(screen.covers,
                               [](const engine::Node* cover) { return announcesReward(*cover); });
}

// Under popups too, but not under the waiting overlay, where the game waits and not the player.
bool waitsForPlayer(const Screen& screen) {
    const auto waitsForGame = [](const engine::Node* cover) { return classNameOf(*cover) == "LoadingLayer"; };
    return !screen.isFading && std::ranges::none_of(screen.covers, waitsForGame) && !offersReward(screen) &&
           (screen.scene == "lobby" ||
            (screen.scene == "table" && (TablePlayer::isAsked() || TableGame::shown("LayoutContinue"))));
}

bool isCounting(const MoneyLabel& label) {
    return engine::Scheduler::current()->isBusy(
        [&](const engine::Node& node) { return &node == label.counter || &node == label.text; });
}

void expectServersMoney(const std::string& what, double money) {
    expectSame(what, GameUtils::MoneyFormat(money), GameUtils::MoneyFormat(SvrUserProfile::getMoney()));
}

}  // namespace

void Monkey::checkAtRest() {
    if (!waitsForUser(look())) {
        return;
    }
    const int reportsBefore = _host.reportsMade();
    wait(kRestSeconds);
    const Screen screen = look();
    if (!waitsForUser(screen) || _host.reportsMade() != reportsBefore) {
        return;
    }
    _log.count("checked: " + screen.scene + " at rest");
    if (screen.isClearLobby()) {
        expectSame("the lobby's money", TableGame::textOf("TextBMMoneyUser"),
                   GameUtils::MoneyFormat(SvrUserProfile::getMoney()));
    } else if (TablePlayer::isInBreak() && TableGame::cardLayer().cardsAt(kUserPlace).endCards.empty()) {
        auditUserMoney();
    } else {
        auditScreen();
    }
    if (!TablePlayer::isAsked()) {
        expectServersMoney("the client's money", UserData::getInstance()->getMoney());
        _leaks.checkScene(screen.scene);
    }
}

void Monkey::checkMoneyLabels() {
    // A hold that has just ended may still wait for the answer that brings the client its figure.
    const bool held = ClientMoney::existingInstance() && ClientMoney::isHeld();
    if (const double total = SvrUserProfile::getMoney(); total != _lastTotal || held) {
        _lastTotal = total;
        _quietSince = _secondsPassed;
    }
    if (_secondsPassed - _quietSince < kRestSeconds ||
        _secondsPassed - _labelsCheckedAt < kLabelCheckSeconds) {
        return;
    }
    _labelsCheckedAt = _secondsPassed;
    const Screen screen = Screen::look();
    if (!waitsForPlayer(screen)) {
        return;
    }
    const std::string where = screen.isClear() ? " at rest" : " under a popup";
    for (const MoneyLabel& label : moneyLabelsOnStage()) {
        if (!isCounting(label)) {
            expectMoney(label.what, label.text->text(), _lastTotal, label.prefix);
            _log.countCheck("checked: " + label.what + where);
        }
    }
    checkOwnState(screen, _secondsPassed - _clockMovedAt > kLongestTickGap, _log);
}

void Monkey::goHome() {
    const std::string start = look().front();
    _log.remark("going home from " + start);
    const double limit = _secondsPassed + kSecondsToGetHome;
    for (Screen screen = look(); !screen.isClearLobby() || !lobbyAnswersTouch(screen); screen = look()) {
        if (engine::Engine::current().isQuitRequested()) {
            return;
        }
        if (_secondsPassed > limit) {
            throw Fault(fmt::format("no way to the lobby from {}: stuck at {}", start, look().front()));
        }
        stepTowardsLobby(look());
    }
    _log.count("checked: way to the lobby");
    wait(kMoment);
    leaveCover(look());
    wait(kMoment);
    checkAtRest();
}

// Something unseen may lie over it.
bool Monkey::lobbyAnswersTouch(const Screen& screen) {
    if (const Target* settings = screen.find("ButtonSetting")) {
        _finger.tap(*settings);
    }
    return look().front() == "LobbySettingBoard";
}

void Monkey::stepTowardsLobby(const Screen& screen) {
    if (!screen.covers.empty()) {
        leaveCover(screen);
        wait(kMoment);
    } else if (const Target* leave = screen.find("ButtonCloseState")) {
        _finger.tap(*leave);
        wait(kMoment);
        // Leaving a jackpot round must be confirmed.
        if (const Screen question = look(); const Target* yes = question.find("ButtonYes")) {
            _finger.tap(*yes);
        }
    } else {
        play();
    }
}

void Monkey::leaveCover(const Screen& screen) {
    for (const char* name : kWaysOut) {
        if (const Target* button = screen.find(name)) {
            return _finger.tap(*button);
        }
    }
    if (!screen.covers.empty()) {
        _finger.tapAnywhere();
    }
}

}  // namespace quav::soak
