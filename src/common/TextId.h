#pragma once

namespace quav {

/// The texts of assets/data/localize.json.
enum class TextId : int {
    NoInternet = 7,
    NoVideo = 8,
    BonusDouble = 110,
    BonusTriple = 111,
    JackpotRules = 141,
    JackpotRulesWithFee = 142,
    GotIt = 143,
};

}  // namespace quav
