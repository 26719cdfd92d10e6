#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small operations on texts. They count bytes, not characters.

namespace quav::GameUtils {

/// Whether the whole text has the form scheme://rest, without blanks.
bool validateURL(std::string_view text);

/// The number that the text starts with, or 0; like atoi, but stops at the limits of int.
int leadingInteger(const std::string& text);

std::string replaceString(std::string text, std::string_view what, std::string_view replacement);
std::vector<std::string> split(std::string_view text, char delimiter);
std::vector<std::string> splitStringByDelim(std::string_view text, std::string_view delimiter);
std::string basename(std::string_view path);
std::string reverseString(std::string_view text);
/// The first `length` bytes and "..." when the text is longer.
std::string shortString(std::string_view text, std::size_t length);

}  // namespace quav::GameUtils
