#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/desktop/Config.h"
#include "support/game/Dice.h"

namespace quav {
class ScriptedHost;
struct ConfigKey;
}  // namespace quav

namespace quav::soak {

class Logbook;

/// Scripts a host that cannot be relied on: its network and its ads come and go, its switches are drawn by
/// lot, and what it owes the game is reported soon, late, twice or never.
class FickleHost {
public:
    FickleHost(ScriptedHost& host, Logbook& log, unsigned seed);

    /// Forgets the reports it owes, and draws the device's features and the remote values anew.
    void prepareLaunch();
    /// As when new remote values are fetched while the game runs.
    void redrawOneRemoteValue();
    /// Makes the reports that fall due.
    void advance(double seconds);
    int reportsMade() const { return _reportsMade; }

private:
    using Report = std::function<void()>;

    void answerTrueMostly(const char* method);
    void scriptReports();
    void drawRemoteValue(const ConfigKey& key);
    void owe(const std::string& what, const Report& report);

    ScriptedHost& _host;
    Logbook& _log;
    test::Dice _dice;
    Config _samples;
    double _now = 0;
    int _reportsMade = 0;
    /// By the time they are due.
    std::multimap<double, std::pair<std::string, Report>> _owed;
};

}  // namespace quav::soak
