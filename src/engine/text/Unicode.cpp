/*
 * Decodes UTF-8 into characters for drawing. Plain ASCII is copied directly; other text goes
 * character by character through a step that adds, joins or drops each one by its Unicode
 * category. Joining rewrites the last character already put out, so the output string is also the
 * working state.
 */
#include "engine/text/Unicode.h"

#include <algorithm>

#include <hb.h>
#include <utf8cpp/utf8.h>

namespace engine {
namespace {

hb_unicode_funcs_t* unicode() {
    return hb_unicode_funcs_get_default();
}

bool isPlainAscii(char byte) {
    return byte >= ' ' && byte <= '~';
}

// Puts `accent` on `letter`, which may carry accents already. Only accents in their canonical order
// compose (the dot of "ệ" comes before its hat), so the letter is taken apart first.
char32_t withAccent(char32_t letter, char32_t accent) {
    std::u32string accents(1, accent);
    hb_codepoint_t base = letter;
    hb_codepoint_t rest = 0;
    hb_codepoint_t mark = 0;
    // Each step splits off the outermost mark, and inserting at the front restores their order:
    // "ấ" gives "â" and acute, then "a" and hat. A mark of 0 means the character was merely
    // replaced by its equivalent.
    while (hb_unicode_decompose(unicode(), base, &rest, &mark)) {
        base = rest;
        if (mark != 0) {
            accents.insert(accents.begin(), mark);
        }
    }
    // Stable, because hat and acute share a class and compose only in the order given.
    std::ranges::stable_sort(accents, {},
                             [](char32_t c) { return hb_unicode_combining_class(unicode(), c); });
    for (const char32_t next : accents) {
        // The deprecated Vietnamese tone marks stand for the plain grave and acute.
        const hb_codepoint_t canonical = hb_unicode_decompose(unicode(), next, &rest, &mark) ? rest : next;
        // Without a single character for the whole, the letter stays as it was and the new accent
        // is lost.
        if (!hb_unicode_compose(unicode(), base, canonical, &rest)) {
            return letter;
        }
        base = rest;
    }
    return base;
}

void append(char32_t character, std::u32string& characters) {
    switch (hb_unicode_general_category(unicode(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            if (!characters.empty()) {
                characters.back() = withAccent(characters.back(), character);
            }
            break;
        case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
            if (character == U'\n' || character == U'\t') {
                characters += character == U'\n' ? U'\n' : U' ';
            }
            break;
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT: break;
        default: characters += character;
    }
}

}  // namespace

void decodeForDisplay(std::string_view utf8, std::u32string& characters) {
    characters.clear();
    if (std::ranges::all_of(utf8, isPlainAscii)) {
        for (const char byte : utf8) {
            characters += static_cast<char32_t>(byte);
        }
        return;
    }
    for (auto at = utf8.begin(); at != utf8.end();) {
        // Everything before `invalid` is known to be good, which the unchecked decoder requires.
        const auto invalid = utf8::find_invalid(at, utf8.end());
        while (at != invalid) {
            append(utf8::unchecked::next(at), characters);
        }
        if (at != utf8.end()) {
            characters += U'?';
            // Skips at least one byte, so the loop ends, and swallows stray continuation bytes: E2
            // 82 41 becomes "?A".
            at = std::find_if_not(at + 1, utf8.end(), [](char byte) { return (byte & 0xC0) == 0x80; });
        }
    }
}

}  // namespace engine
