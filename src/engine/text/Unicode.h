#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Replaces `characters` by those of `utf8` that take up room, one for each letter the reader sees:
/// accents are joined to their letter, whatever their order; marks that join nothing and control
/// characters other than '\n' are dropped; bytes that are not UTF-8 become '?'.
void decodeForDisplay(std::string_view utf8, std::u32string& characters);

}  // namespace engine
