/*
 * Copies the user's level and experience at one moment and writes them into an answer; experience
 * added later does not change the copy.
 */
#pragma once

#include "common/JsonObject.h"
#include "server/profile/SvrLevel.h"

namespace quav {

/// A level as the answers report it.
struct LevelProgress {
    int level = 0;
    int experience = 0;
    int experienceNeeded = 0;

    static LevelProgress ofUser() {
        // Braces evaluate from left to right, and getLevel() has to come first: for a profile
        // without a level it also stores the experience that getLevelExp() reads.
        return {SvrLevel::getLevel(), SvrLevel::getLevelExp(), SvrLevel::getNextLevelExp()};
    }

    void addTo(JsonObject& answer) const {
        answer.add("level", level).add("level_exp", experience).add("next_exp", experienceNeeded);
    }
};

}  // namespace quav
