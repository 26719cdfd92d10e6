#pragma once

#include "common/UserData.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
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

/// A finger down and up in the middle of the node, which the next frame takes as one quick tap.
inline void tapInOneFrame(const engine::Node& node) {
    engine::input().touchDown(node.worldBox().center());
    engine::input().touchUp(node.worldBox().center());
}

/// The user's balance as the server has it.
inline double money() {
    return SvrUserProfile::getMoney();
}

}  // namespace quav::test
