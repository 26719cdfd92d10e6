/*
 * Checks the full and the short form of money amounts against one table, with dots between
 * thousands and a comma before decimals.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "common/MoneyText.h"

namespace quav {
namespace {

TEST(MoneyText, FullAndShortForms) {
    // The full form cuts off, so 1000000009999 loses its last digits. The short form rounds to one
    // decimal, after choosing the unit: 999999 becomes 1.000K, not 1M. Negative amounts keep all
    // digits in the full form, even beyond 999.999.999.999.
    const struct {
        double amount;
        const char* prefix;
        const char* full;
        const char* brief;
    } cases[] = {
        {0, "$", "$0", "$0"},
        {-0.5, "", "0", "0"},
        {999, "", "999", "999"},
        {1049, "", "1.049", "1K"},
        {1050, "", "1.050", "1,1K"},
        {1234.9, "", "1.234", "1,2K"},
        {-1234567, "$", "$-1.234.567", "$-1,2M"},
        {999999, "", "999.999", "1.000K"},
        {1950000, "+", "+1.950.000", "+2M"},
        {999999999999, "", "999.999.999.999", "1.000B"},
        {1000000009999, "", "1000 B", "1.000B"},
        {1000000010000, "", "1000,00001 B", "1.000B"},
        {1234500000000, "", "1234,5 B", "1.234,5B"},
        {-1234500000000, "", "-1.234.500.000.000", "-1.234,5B"},
        {kMaxMoney, "", "999999,99999 B", "1.000.000B"},
        {std::nan(""), "", "0", "0"},
    };
    for (const auto& [amount, prefix, full, brief] : cases) {
        EXPECT_EQ(GameUtils::MoneyFormat(amount, prefix), full);
        EXPECT_EQ(GameUtils::MoneyFormatShortCut(amount, prefix), brief);
    }
}

}  // namespace
}  // namespace quav
