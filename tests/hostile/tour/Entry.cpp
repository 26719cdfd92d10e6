/*
 * Turns lines of text into entries and back. parseEntries cuts a line at its first two spaces and
 * keeps the rest as the value, spaces included; toText joins the three parts again. Both rely on
 * kPlaceNames, where the index of a name is the number of its Place.
 */
#include "hostile/tour/Entry.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace quav::hostile {
namespace {

// In the order of Place.
constexpr std::array<std::string_view, 9> kPlaceNames{"remote",  "encoded", "file",    "raw-file", "text",
                                                      "integer", "number",  "boolean", "seed"};

// Removes the part before the first separator, and the separator.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view part = text.substr(0, text.find(separator));
    // Without a separator the part is the whole text, and the min keeps remove_prefix from running
    // past its end.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

}  // namespace

std::vector<Entry> parseEntries(std::string_view text) {
    std::vector<Entry> entries;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        const auto place = std::ranges::find(kPlaceNames, takeUntil(line, ' '));
        const std::string_view key = takeUntil(line, ' ');
        // The line "seed 7" has the key 7 and an empty value, so a seed needs some key before its
        // number.
        if (place != kPlaceNames.end() && !key.empty()) {
            entries.push_back(
                {static_cast<Place>(place - kPlaceNames.begin()), std::string(key), std::string(line)});
        }
    }
    return entries;
}

std::string toText(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& entry : entries) {
        text += fmt::format("{} {} {}\n", kPlaceNames.at(static_cast<std::size_t>(entry.place)), entry.key,
                            entry.value);
    }
    return text;
}

}  // namespace quav::hostile
