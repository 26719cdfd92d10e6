/*
 * Stays on the owner's list of followers for as long as it lives, on stage or not.
 */
#include "ui/widgets/MoneyFollower.h"

#include "engine/scene/Node.h"
#include "ui/widgets/ClientMoney.h"

namespace quav {

MoneyFollower::MoneyFollower(const engine::Node& shownOn, std::function<void(double)> follow)
    : _shownOn(shownOn), _follow(std::move(follow)) {
    ClientMoney::getInstance()->addFollower(this);
}

MoneyFollower::~MoneyFollower() {
    // The owner may have gone first, and then there is no list to leave.
    if (ClientMoney* owner = ClientMoney::existingInstance()) {
        owner->removeFollower(this);
    }
}

bool MoneyFollower::follows() const {
    return _shownOn.isOnStage();
}

}  // namespace quav
