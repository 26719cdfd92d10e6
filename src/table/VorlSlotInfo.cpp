/*
 * Holds the setters that raise the needUpdate flag along with storing their value, so that a panel
 * can tell its copy is out of date.
 */
#include "table/VorlSlotInfo.h"

#include "common/Numbers.h"
#include "common/UserData.h"

namespace quav {

// The flag is always up afterwards, through the name, avatar and money; the level setters alone do
// not raise it. Slot, readiness and the main mark keep their values.
void VorlSlotInfo::copyFrom(const UserData& user) {
    setUserName(user.getUserName());
    setAvatarLink(user.getAvatarLink());
    setMoney(user.getMoney());
    setLevel(user.getLevel());
    setLevelCurrentExp(user.getLevelExp());
    setLevelTotalExp(user.getNextLevelExp());
}

void VorlSlotInfo::setUserName(const std::string& name) {
    _values.userName = name;
    setNeedUpdate(true);
}

void VorlSlotInfo::setAvatarLink(const std::string& link) {
    _values.avatarLink = link;
    setNeedUpdate(true);
}

void VorlSlotInfo::setMoney(double money) {
    _values.money = truncateTo<std::int64_t>(money);
    setNeedUpdate(true);
}

void VorlSlotInfo::setReady(bool ready) {
    _values.ready = ready;
    setNeedUpdate(true);
}

}  // namespace quav
