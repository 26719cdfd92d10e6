/*
 * Picks the bonus for a returning user from a table in the remote configuration. The overload with
 * only a level turns the rows of that level's group into bonuses; the other walks them to the last
 * one whose days have been reached, and it alone checks the switch and the minimum absence.
 */
#include "server/services/SvrWelcomeBackBonus.h"

#include "bridge/RemoteConfig.h"
#include "server/services/LevelGroups.h"

namespace quav {
namespace {

constexpr int kFewestDaysAway = 3;

}  // namespace

bool SvrWelcomeBackBonus::isWelcomeBackEnable() {
    return RemoteConfig::getBoolean("function_welcomeback_enable", false);
}

WelcomeBackBonus SvrWelcomeBackBonus::getWelcomeBackBonus(int level, double daysAway) {
    WelcomeBackBonus due;
    if (daysAway < kFewestDaysAway || !isWelcomeBackEnable()) {
        return due;
    }
    // The rows have to ascend by days, since the walk stops at the first larger one: with rows for
    // 3 and 7 days, an absence of 5.5 gives the row for 3.
    for (const WelcomeBackBonus& bonus : getWelcomeBackBonus(level)) {
        if (bonus.days > daysAway) {
            break;
        }
        due = bonus;
    }
    return due;
}

std::vector<WelcomeBackBonus> SvrWelcomeBackBonus::getWelcomeBackBonus(int level) {
    const JsonDocument groups =
        JsonHelper::parseStringToJson(RemoteConfig::getString("function_welcomeback_data", "[]"));
    const JsonValue* group = findLevelGroup(groups, level);
    if (!group) {
        return {};
    }
    std::vector<WelcomeBackBonus> bonuses;
    for (const JsonValue& row : JsonHelper::getArray(*group, "data")) {
        const auto pair = JsonHelper::elements(row);
        if (!pair.empty() && pair[0].IsInt()) {
            // A row without a whole amount stays in the list with 0 money, so it can still become
            // the one that is due.
            const bool hasMoney = pair.size() >= 2 && pair[1].IsInt64();
            bonuses.push_back({pair[0].GetInt(), hasMoney ? pair[1].GetDouble() : 0});
        }
    }
    return bonuses;
}

}  // namespace quav
