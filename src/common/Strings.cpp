/*
 * Implements the text helpers as plain byte operations, without locale or character decoding.
 * Searches work on views, and a new string is made only for a result.
 */
#include "common/Strings.h"

#include <algorithm>
#include <cstdlib>

#include "common/Numbers.h"

namespace quav::GameUtils {
namespace {

constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kSchemeMarks = "_";
// Blanks, double quotes, backslashes, angle brackets and bytes outside ASCII are missing, so an
// address holding one of them is refused.
constexpr std::string_view kAddressMarks = "-:@;?&=/%+.*!'(),$_{}^~[]`#|";

bool isMadeOfAlphanumericsAnd(std::string_view marks, std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [marks](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               marks.find(c) != std::string_view::npos;
    });
}

}  // namespace

bool validateURL(std::string_view text) {
    const std::size_t schemeEnd = text.find(kSchemeEnd);
    return schemeEnd != std::string_view::npos &&
           isMadeOfAlphanumericsAnd(kSchemeMarks, text.substr(0, schemeEnd)) &&
           isMadeOfAlphanumericsAnd(kAddressMarks, text.substr(schemeEnd + kSchemeEnd.size()));
}

int leadingInteger(const std::string& text) {
    // "12abc" gives 12 and "abc" gives 0. A double holds every int exactly, so the detour rounds
    // only numbers far outside the range.
    return truncateTo<int>(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
}

std::string replaceString(std::string text, std::string_view what, std::string_view replacement) {
    // An empty text is found at every position, so the loop below would not end.
    if (what.empty()) {
        return text;
    }
    // The search goes on behind the inserted text: replacing "a" by "aa" in "aba" gives "aabaa"
    // and stops.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + replacement.size())) {
        text.replace(at, what.size(), replacement);
    }
    return text;
}

std::vector<std::string> split(std::string_view text, char delimiter) {
    return splitStringByDelim(text, {&delimiter, 1});
}

std::vector<std::string> splitStringByDelim(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    std::size_t end = 0;
    // "a,,b," gives "a", "", "b" and "". Without a delimiter, or without a match, the whole text
    // is the one piece.
    while (!delimiter.empty() && (end = text.find(delimiter)) != std::string_view::npos) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string basename(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept; "dir/" gives the empty
    // text.
    return std::string(path.substr(path.find_last_of('/') + 1));
}

std::string reverseString(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

std::string shortString(std::string_view text, std::size_t length) {
    // The dots come on top of the length: "abcdef" cut to 4 gives "abcd...", 7 bytes.
    return std::string(text.substr(0, length)) + (text.size() > length ? "..." : "");
}

}  // namespace quav::GameUtils
