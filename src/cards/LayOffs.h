#pragma once

#include <vector>

#include "channel/RequestTypes.h"
#include "rules/CardValue.h"

// Lay-offs as the server lists them, by meld and slot, and as the table shows them, by card and place.

namespace quav {

/// A card of the user's and a shown meld that it fits.
struct PointGive {
    CardValue card = kNoCard;
    int place = 0;
    int meldIndex = 0;
};

std::vector<PointGive> convertListPointGiveServerToListPointGive(
    const std::vector<PointGiveServerDefine>& layOffs);

/// Whether every selected card has a target.
bool checkListSelectedCardForGiveCard(const CardList& selected, const std::vector<PointGive>& targets);

/// Each selected card goes to its first target; cards for one meld share a lay-off.
std::vector<PointGiveServerDefine> layOffsOf(CardList selected, const std::vector<PointGive>& targets);

}  // namespace quav
