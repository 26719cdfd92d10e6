/*
 * Translates lay-offs between the server's grouping by slot and meld and a flat list of card,
 * place and meld, and turns the user's selection back into the server's form.
 */
#include "cards/LayOffs.h"

#include <algorithm>

#include "table/GPVorlSlotManager.h"

namespace quav {

std::vector<PointGive> convertListPointGiveServerToListPointGive(
    const std::vector<PointGiveServerDefine>& layOffs) {
    std::vector<PointGive> targets;
    for (const PointGiveServerDefine& layOff : layOffs) {
        // A card that fits two melds yields two entries, in the server's order, and layOffsOf
        // later prefers the earlier one.
        const int place = placeOfSlot(layOff.playerIndex);
        for (const CardValue card : layOff.cards) {
            targets.push_back({card, place, layOff.combinationIndex});
        }
    }
    return targets;
}

// An empty selection passes, as all_of is true for an empty range.
bool checkListSelectedCardForGiveCard(const CardList& selected, const std::vector<PointGive>& targets) {
    return std::ranges::all_of(
        selected, [&](CardValue card) { return std::ranges::count(targets, card, &PointGive::card) > 0; });
}

std::vector<PointGiveServerDefine> layOffsOf(CardList selected, const std::vector<PointGive>& targets) {
    std::vector<PointGiveServerDefine> layOffs;
    for (const PointGive& target : targets) {
        // Erasing from the local copy uses up the card, so its later targets are skipped along
        // with cards that were not selected. With 7 and 20 selected and targets 7 to meld A, 7 to
        // meld B and 20 to meld A, the result is one lay-off of 7 and 20 on A.
        if (std::erase(selected, target.card) == 0) {
            continue;
        }
        const int slot = GPVorlSlotManager::getInstance()->getSlotIdx(target.place);
        const auto sameMeld = std::ranges::find_if(layOffs, [&](const PointGiveServerDefine& layOff) {
            return layOff.playerIndex == slot && layOff.combinationIndex == target.meldIndex;
        });
        if (sameMeld == layOffs.end()) {
            layOffs.push_back({{target.card}, slot, target.meldIndex});
        } else {
            sameMeld->cards.push_back(target.card);
        }
    }
    return layOffs;
}

}  // namespace quav
