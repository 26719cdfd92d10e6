#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "table/ScreenPlace.h"

namespace quav {

class UserData;

/// One seated player. A copy takes the values and counts its own references.
class VorlSlotInfo : public engine::Ref {
public:
    VorlSlotInfo() = default;
    VorlSlotInfo(const VorlSlotInfo& other) : Ref(), _values(other._values) {}

    /// Takes the user's name, avatar, money and level.
    void copyFrom(const UserData& user);

    const std::string& getUserName() const { return _values.userName; }
    void setUserName(const std::string& name);
    /// A picture's name or a web address.
    const std::string& getAvatarLink() const { return _values.avatarLink; }
    void setAvatarLink(const std::string& link);
    std::int64_t getMoney() const { return _values.money; }
    /// Drops the fraction.
    void setMoney(double money);
    /// The seat takes part in the deal.
    bool isReady() const { return _values.ready; }
    void setReady(bool ready);

    int getSlotIdx() const { return _values.slot; }
    void setSlotIdx(int slot) { _values.slot = slot; }
    int getLevel() const { return _values.level; }
    void setLevel(int level) { _values.level = level; }
    int getLevelCurrentExp() const { return _values.currentExp; }
    void setLevelCurrentExp(int experience) { _values.currentExp = experience; }
    int getLevelTotalExp() const { return _values.totalExp; }
    void setLevelTotalExp(int experience) { _values.totalExp = experience; }
    /// The user's own record.
    bool isMain() const { return _values.main; }
    void setMain(bool main) { _values.main = main; }

    /// The name, avatar, money or readiness was set since a panel last copied the whole record.
    bool needUpdate() const { return _values.needUpdate; }
    void setNeedUpdate(bool need) { _values.needUpdate = need; }

private:
    struct Values {
        std::string userName;
        std::string avatarLink;
        std::int64_t money = 0;
        int slot = kNoSlot;
        int level = 0;
        int currentExp = 0;
        int totalExp = 0;
        bool main = false;
        bool ready = false;
        bool needUpdate = false;
    };

    Values _values;
};

}  // namespace quav
