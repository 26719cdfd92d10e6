#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "common/TextId.h"

// Localised texts for the screens: `text(TextId::Yes)`, `text(TextId::LadderStep, step)`.

namespace quav {

std::string formatTextWith(std::string_view pattern, fmt::format_args arguments);

/// Fills in "{0}", "{1}"... Patterns can come from remote configuration, so this never throws: one that
/// is malformed or asks for a missing argument is returned as it stands.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... arguments) {
    return formatTextWith(pattern, fmt::make_format_args(arguments...));
}

/// The text in the current language.
std::string text(TextId id);

template <class... Args>
std::string text(TextId id, const Args&... arguments) {
    return formatText(text(id), arguments...);
}

}  // namespace quav
