#pragma once

#include "common/JsonHelper.h"

namespace quav {

/// In an array of objects listed by rising "lv", the last that the level reaches; null when it reaches none.
inline const JsonValue* findLevelGroup(const JsonValue& groups, int level) {
    const JsonValue* reached = nullptr;
    for (const JsonValue& group : JsonHelper::elements(groups)) {
        if (JsonHelper::getInt(group, "lv") > level) {
            break;
        }
        if (group.IsObject()) {
            reached = &group;
        }
    }
    return reached;
}

}  // namespace quav
