#pragma once

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/UserData.h"
#include "support/game/RunningGame.h"

namespace quav::test {

/// The amount that a label of money shows, whatever its prefix and grouping.
inline double amountIn(std::string text) {
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return std::stod(text);
}

/// Each figure in turn, and for how many frames it stayed: "100000 x90, 100010, ...".
inline std::string framesOf(const std::vector<double>& amounts) {
    std::string text;
    for (auto run = amounts.begin(); run != amounts.end();) {
        const auto next =
            std::ranges::find_if(run, amounts.end(), [&](double amount) { return amount != *run; });
        text += (text.empty() ? "" : ", ") + std::to_string(static_cast<long long>(*run));
        if (next - run > 1) {
            text += " x" + std::to_string(next - run);
        }
        run = next;
    }
    return text;
}

/// Follows the topmost label of that name frame by frame for that long, from the amount it showed before: it
/// must count on to the other, and a count moves by a hundredth of the way at each step, where a jump would
/// move much further. The client's figure must not go down meanwhile either. Prints the figures.
inline void expectCount(RunningGame& game, std::string_view label, double from, double to,
                        double seconds = 1.5) {
    std::vector<double> amounts{from};
    std::vector<double> client;
    for (double passed = 0; passed < seconds; passed += RunningGame::kFrame) {
        amounts.push_back(amountIn(RunningGame::textOf(label)));
        client.push_back(UserData::getInstance()->getMoney());
        game.step();
    }
    const std::string seen = std::string(label) + ", frame by frame: " + framesOf(amounts);
    std::printf("%s\n", seen.c_str());
    EXPECT_EQ(amounts.back(), to) << seen;
    EXPECT_TRUE(std::ranges::is_sorted(amounts)) << seen;
    EXPECT_TRUE(std::ranges::is_sorted(client)) << "the client's figure: " << framesOf(client);
    std::adjacent_difference(amounts.begin(), amounts.end(), amounts.begin());
    EXPECT_LT(*std::ranges::max_element(amounts.begin() + 1, amounts.end()), (to - from) / 10) << seen;
}

}  // namespace quav::test
