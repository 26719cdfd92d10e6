#pragma once

#include <string>

#include "ui/base/Avatar.h"

namespace quav {

/// Fills the frame with that picture, behind its ring, in place of the avatar it had.
Avatar* showAvatarIn(engine::Node& frame, const std::string& picture,
                     Avatar* avatar = engine::create<Avatar>());

}  // namespace quav
