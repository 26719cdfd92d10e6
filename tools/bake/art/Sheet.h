#pragma once

#include <string>

#include "bake/Files.h"
#include "bake/art/Picture.h"

namespace bake {

/// The picture trimmed and padded, in the form that packSheet takes.
std::string cutFrame(const Picture& picture);

/// Makes `name`.png and `name`.plist of the cut frames. Throws when they do not fit one texture.
Files packSheet(const std::string& name, const Files& frames);

}  // namespace bake
