/*
 * Keeps one record per slot and translates between slots, which are the server's numbering, and
 * places, which are positions on the screen. The translation depends on the seat count, so that
 * must be set before places are asked for, and the same slot may move to another place when the
 * count changes. Searches by place go through the same table as the forward translation, so the
 * two directions agree.
 */
#include "table/GPVorlSlotManager.h"

#include <algorithm>
#include <array>

#include "rules/CardValue.h"

namespace quav {
namespace {

// By seat count less one, then by slot.
constexpr std::array<std::array<int, kPlaceCount>, kPlaceCount> kPlaces{{
    {kNoPlace, kNoPlace, kNoPlace, kNoPlace},
    {kUserPlace, kTopPlace, kRightPlace, kLeftPlace},
    {kUserPlace, kLeftPlace, kTopPlace, kRightPlace},
    {kUserPlace, kLeftPlace, kTopPlace, kRightPlace},
}};

}  // namespace

// A replaced record is a new object in the old position of the list. A pointer got earlier from
// getSlotInfo does not follow the change and has to be fetched again.
void GPVorlSlotManager::addSlot(const VorlSlotInfo& record) {
    auto* copy = engine::create<VorlSlotInfo>(record);
    const auto stored = std::ranges::find(_records, copy->getSlotIdx(), &VorlSlotInfo::getSlotIdx);
    if (stored == _records.end()) {
        _records.emplace_back(copy);
    } else {
        *stored = copy;
    }
}

VorlSlotInfo* GPVorlSlotManager::getSlotInfo(int slot) const {
    const auto found = std::ranges::find(_records, slot, &VorlSlotInfo::getSlotIdx);
    return found == _records.end() ? nullptr : found->get();
}

VorlSlotInfo* GPVorlSlotManager::getSlotInfoByOrderIdx(int orderIdx) const {
    const auto found = std::ranges::find(_records, orderIdx, [this](const VorlSlotInfo* record) {
        return getSlotOrderIdx(record->getSlotIdx());
    });
    return found == _records.end() ? nullptr : found->get();
}

int GPVorlSlotManager::getSlotOrderIdx(int slot) const {
    if (_seatCount < 1 || _seatCount > kPlaceCount || slot < 0 || slot >= kPlaceCount) {
        return kUserPlace;
    }
    // With two seats slot 1 is at the top, kPlaces[1][1]; with three or four it is on the left.
    return kPlaces[_seatCount - 1][slot];
}

// A place counts only when a record is stored for it; the seat count alone does not fill it.
int GPVorlSlotManager::getSlotIdx(int orderIdx) const {
    const VorlSlotInfo* record = getSlotInfoByOrderIdx(orderIdx);
    return record ? record->getSlotIdx() : kNoSlot;
}

std::vector<int> GPVorlSlotManager::getListReadySlotIdx() const {
    std::vector<int> slots;
    for (const VorlSlotInfo* record : _records) {
        if (record->isReady()) {
            slots.push_back(record->getSlotIdx());
        }
    }
    return slots;
}

std::vector<int> GPVorlSlotManager::getListReadySlotOrderIdx() const {
    std::vector<int> places;
    for (const int slot : getListReadySlotIdx()) {
        places.push_back(getSlotOrderIdx(slot));
    }
    return places;
}

int GPVorlSlotManager::getPreviousSlotIdx(int slot) const {
    // Play runs down the slot numbers, so the seat before is one higher: at four seats 0 gives 1
    // and 3 wraps to 0. The test for zero avoids a division by zero.
    return _seatCount == 0 ? slot + 1 : (slot + 1) % _seatCount;
}

int GPVorlSlotManager::getNumberRemainCardsAfterDealCardFinish() const {
    // The first seat gets one card more than the others.
    return kDeckSize - kHandSize * _seatCount - 1;
}

}  // namespace quav
