#pragma once

#include <string>
#include <vector>

#include "common/JsonFwd.h"

namespace quav {

/// The advertisement on one page of the news. Its pictures are addresses or picture files.
struct NewsEntry {
    std::string picture;
    std::string icon;
    std::string name;
    std::string packageId;
    std::string price;
    std::string analyticsLabel;
    std::string link;
};

inline constexpr double kWholeNewsChance = 100;

/// The entries whose share of the chance holds `draw`, from 0 to kWholeNewsChance, and that can be shown.
/// A draw on the border of two shares gives both.
std::vector<NewsEntry> pickNews(const JsonValue& news, double draw);

}  // namespace quav
