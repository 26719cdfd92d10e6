#pragma once

#include <string>

#include <fmt/core.h>

// Pieces of the JSON in which mail, news and promoted games are configured.

namespace quav::test {

inline std::string textPair(const std::string& vietnamese, const std::string& english) {
    return fmt::format(R"({{"VIETNAMESE": "{}", "ENGLISH": "{}"}})", vietnamese, english);
}

inline std::string textPair(const std::string& both) {
    return textPair(both, both);
}

/// More than any panel has room for.
inline std::string longText() {
    std::string text;
    for (int times = 0; times < 60; ++times) {
        text += "Một câu rất dài, a very long sentence. ";
    }
    return text;
}

/// An entry of the news. `more` is further members, each followed by a comma; they win over the others.
inline std::string newsEntry(const std::string& name, const std::string& more = {}) {
    return fmt::format(R"({{{} "type": 0, "game_name": "{}", "bundle_id": "org.example.news",
                           "ads_image_path": "desktop/icon.png", "icon_image_path": "BotAvatar/54.png"}})",
                       more, name);
}

/// News that always has both pages: the entry between them takes the first one's share of the chance back.
inline std::string newsOfTwoPages(const std::string& first, const std::string& second) {
    return fmt::format(R"({{"min_match_count": 0, "data": [{}, {{"appear_ratio": -1}}, {}]}})", first,
                       second);
}

/// An entry of the promoted games, whose package is its name. `more` is as for the news.
inline std::string gameEntry(const std::string& name, const std::string& more = {}) {
    return fmt::format(R"({{{} "nn": {}, "pi": "{}"}})", more, textPair(name), name);
}

}  // namespace quav::test
