#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "rules/SvrCard.h"

/// Cards written as text: ranks A 2 ... 10 J Q K, suits s c d h, both from the lowest up.
namespace quav::test {

/// `card("5h")`. A misspelt card throws.
inline CardValue card(const std::string& text) {
    for (CardValue value = 0; value < kDeckSize; ++value) {
        if (SvrCard::cardText(value) == text) {
            return value;
        }
    }
    throw std::invalid_argument("no such card: " + text);
}

/// `cards("5h 6h 7h")`.
inline CardList cards(const std::string& text) {
    CardList list;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        list.push_back(card(word));
    }
    return list;
}

/// `melds("5h 6h 7h | Ks Kc Kd")`.
inline MeldList melds(const std::string& text) {
    MeldList list;
    std::istringstream groups(text);
    for (std::string group; std::getline(groups, group, '|');) {
        list.push_back(cards(group));
    }
    return list;
}

/// The way back, for comparisons that read well when they fail.
inline std::string text(const CardList& list) {
    return SvrCard::cardsText(list);
}

inline std::string text(const MeldList& list) {
    std::string joined;
    for (const CardList& meld : list) {
        joined += (joined.empty() ? "" : " | ") + text(meld);
    }
    return joined;
}

}  // namespace quav::test
