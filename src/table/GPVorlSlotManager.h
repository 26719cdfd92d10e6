#pragma once

#include <vector>

#include "common/Singleton.h"
#include "table/VorlSlotInfo.h"

namespace quav {

/// The seat table: who sits at the current table, and at which place on the screen.
class GPVorlSlotManager : public Singleton<GPVorlSlotManager> {
public:
    using Records = std::vector<engine::Handle<VorlSlotInfo>>;

    int getNumberSlot() const { return _seatCount; }
    void setNumSlot(int seatCount) { _seatCount = seatCount; }

    void clearAllSlot() { _records.clear(); }
    /// Stores a copy, in place of the record with the same slot if there is one.
    void addSlot(const VorlSlotInfo& record);

    /// In the order they were first added.
    const Records& getSlotInfo() const { return _records; }
    /// Null for an empty seat.
    VorlSlotInfo* getSlotInfo(int slot) const;
    VorlSlotInfo* getSlotInfoByOrderIdx(int orderIdx) const;

    /// The user's place for an unknown slot or seat count; no place (-1) at a table of one seat.
    int getSlotOrderIdx(int slot) const;
    /// kNoSlot for an empty place.
    int getSlotIdx(int orderIdx) const;
    std::vector<int> getListReadySlotIdx() const;
    std::vector<int> getListReadySlotOrderIdx() const;

    /// The seat that plays just before this one.
    int getPreviousSlotIdx(int slot) const;
    int getNumberRemainCardsAfterDealCardFinish() const;

private:
    int _seatCount = 0;
    Records _records;
};

inline int placeOfSlot(int slot) {
    return GPVorlSlotManager::getInstance()->getSlotOrderIdx(slot);
}

}  // namespace quav
