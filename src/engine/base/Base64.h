#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// RFC 4648: standard alphabet, "=" padding, no line breaks.
std::string encodeBase64(std::string_view bytes);

/// Passes over characters outside the alphabet and stops at the padding.
/// Nothing when the last group has a single character, which cannot hold a byte.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine
