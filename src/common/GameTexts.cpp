/*
 * Picks display texts from amounts and rates, using the money bands in Globals and the text table.
 */
#include "common/GameTexts.h"

#include "common/Globals.h"
#include "common/Text.h"

namespace quav::GameUtils {
namespace {

bool holds(const MoneyRangeDefine& range, double money) {
    const bool openBelow = range.min == MoneyRangeDefine::kOpen;
    const bool openAbove = range.max == MoneyRangeDefine::kOpen;
    // With min 1000 and max 5000, 1000 is inside and 5000 is not. A band open at both ends holds
    // nothing.
    return !(openBelow && openAbove) && (openBelow || range.min <= money) && (openAbove || money < range.max);
}

}  // namespace

std::string getGameName() {
    return "Quav";
}

std::string getMoneyRangeName(double money) {
    for (const MoneyRangeDefine& range : s_moneyRangeName) {
        if (holds(range, money)) {
            return range.name;
        }
    }
    return "Unknown";
}

std::string getBonusRateText(double rate) {
    // The higher rate is tested first; 2.5 reads as double, and anything below 2 shows both
    // labels.
    if (rate >= 3) {
        return text(TextId::BonusTriple);
    }
    if (rate >= 2) {
        return text(TextId::BonusDouble);
    }
    return formatText("{0}/{1}", text(TextId::BonusDouble), text(TextId::BonusTriple));
}

}  // namespace quav::GameUtils
