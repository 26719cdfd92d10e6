/*
 * Fills patterns through fmt and looks up localised texts by id. A pattern is scanned before fmt
 * sees it, and one that fails the scan or the formatting is returned unchanged.
 */
#include "common/Text.h"

#include <exception>

#include "common/TextManager.h"

namespace quav {
namespace {

constexpr int kMaxFieldDigits = 3;

// A field such as "{0:2000000000}" or "{0:{1}}" is well formed, but could ask for gigabytes of padding.
bool hasUnboundedField(std::string_view pattern) {
    bool inField = false;
    int digits = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Counts consecutive digits inside a field: "{0:999}" passes, while the fourth digit of
        // "{0:1000}" rejects the pattern.
        digits = inField && c >= '0' && c <= '9' ? digits + 1 : 0;
        if (digits > kMaxFieldDigits || (inField && c == '{')) {
            return true;
        }
        // A doubled brace is a literal one, so both are skipped and no field opens.
        if (pattern.substr(i).starts_with("{{")) {
            ++i;
        } else if (c == '{' || c == '}') {
            inField = c == '{';
        }
    }
    return false;
}

}  // namespace

std::string formatTextWith(std::string_view pattern, fmt::format_args arguments) {
    if (hasUnboundedField(pattern)) {
        return std::string(pattern);
    }
    try {
        return fmt::vformat(pattern, arguments);
    } catch (const std::exception&) {
        return std::string(pattern);
    }
}

std::string text(TextId id) {
    return TextManager::getInstance()->getTextById(static_cast<int>(id));
}

}  // namespace quav
