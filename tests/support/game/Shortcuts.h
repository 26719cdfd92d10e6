#pragma once

#include "common/UserData.h"
#include "server/profile/SvrUserProfile.h"
#include "ui/base/BoardManager.h"

// Short names for what many tests reach for.

namespace quav::test {

inline UserData& user() {
    return *UserData::getInstance();
}

inline BoardManager& boards() {
    return *BoardManager::getInstance();
}

/// The user's balance as the server has it.
inline double money() {
    return SvrUserProfile::getMoney();
}

}  // namespace quav::test
