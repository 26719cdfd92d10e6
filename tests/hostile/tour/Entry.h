#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quav::hostile {

/// Where a value lies before the game starts.
enum class Place {
    Remote,   ///< the remote configuration, as the type of its key
    Encoded,  ///< a setting, encoded as the game does
    File,     ///< a file of the profile, encoded as the game does
    RawFile,
    Text,  ///< this and the next three: a plain setting of that type
    Integer,
    Number,
    Boolean,
    Seed,  ///< of the game's and the player's luck; the key is ignored
};

/// One value from outside the program. As text it is one line, "place key value":
///
///     remote function_jackpot_consecutive -1
///     encoded user_money 1e300
///     file mblocal [{"id": 7}]
struct Entry {
    Place place;
    std::string key;
    std::string value;
};

/// Skips every line that is no entry.
std::vector<Entry> parseEntries(std::string_view text);
std::string toText(const std::vector<Entry>& entries);

}  // namespace quav::hostile
