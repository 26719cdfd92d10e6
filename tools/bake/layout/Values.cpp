/*
 * Reads the notations for numbers, measures, colours and keys into flat lists of floats. The
 * public functions check the shape of a value and pass its parts to the helpers above them, which
 * do the parsing. A position or size becomes four numbers, a fraction and an offset for x and then
 * for y.
 */
#include "bake/layout/Values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

namespace bake::layout {
namespace {

// The whole text must be a number: "12px" stops early and gives nothing. from_chars also reads
// "inf" and "nan", which the test for finite values turns away.
std::optional<float> parseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isAllRead = error == std::errc() && end == text.data() + text.size();
    return isAllRead && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// "", "+80" or "-62".
std::optional<float> offsetOf(std::string_view text) {
    if (text.empty()) {
        return 0.0f;
    }
    // from_chars does not accept a leading plus, so it is cut off; a minus is left for it to read.
    // Text with neither sign is refused, so "50%80" is no measure.
    if (text.front() == '+') {
        return parseNumber(text.substr(1));
    }
    return text.front() == '-' ? parseNumber(text) : std::nullopt;
}

// `edges` holds the letters of the axis' start, middle and end, where the measure may name them.
void appendMeasure(Numbers& numbers, const Json& value, std::string_view edges) {
    // A bare number is an offset alone: 12 gives 0, 12.
    if (value.IsNumber()) {
        numbers.insert(numbers.end(), {0.0f, value.GetFloat()});
        return;
    }
    const std::string text = textOf(value);
    std::optional<float> fraction;
    std::optional<float> offset;
    if (const size_t edge = edges.find(text[0]); edge != std::string_view::npos) {
        // The index of the letter, 0, 1 or 2, halves to 0, 0.5 or 1. With the edges "LCR", "C+80"
        // gives 0.5, 80, and "R" gives 1, 0. Sizes pass no edges, so a letter is never found for
        // them.
        fraction = static_cast<float>(edge) / 2;
        offset = offsetOf(text.substr(1));
    } else if (const size_t sign = text.find('%'); sign != std::string::npos) {
        // "50%-62" gives 0.5, -62. If the part before the sign is no number, the fraction stays
        // empty and the check below throws.
        if (const auto percent = parseNumber(text.substr(0, sign))) {
            fraction = *percent / 100;
        }
        offset = offsetOf(text.substr(sign + 1));
    }
    if (!fraction || !offset) {
        throw LayoutError(fmt::format("cannot read \"{}\"", text));
    }
    numbers.insert(numbers.end(), {*fraction, *offset});
}

Numbers measuresOf(const Json& value, std::string_view xEdges, std::string_view yEdges) {
    if (listOf(value).Size() != 2) {
        refuse("two measures", value);
    }
    Numbers numbers;
    appendMeasure(numbers, value[0], xEdges);
    appendMeasure(numbers, value[1], yEdges);
    return numbers;
}

Numbers numbersOf(const Json& value) {
    if (!value.IsArray()) {
        return {numberOf(value)};
    }
    Numbers numbers;
    for (const Json& element : value.GetArray()) {
        numbers.push_back(numberOf(element));
    }
    return numbers;
}

}  // namespace

Numbers pairOf(const Json& value) {
    Numbers numbers = numbersOf(value);
    if (numbers.size() != 2) {
        refuse("two numbers", value);
    }
    return numbers;
}

Numbers scaleOf(const Json& value) {
    return value.IsNumber() ? Numbers(2, value.GetFloat()) : pairOf(value);
}

Numbers insetsOf(const Json& value) {
    Numbers numbers = numbersOf(value);
    switch (numbers.size()) {
        case 1: return Numbers(4, numbers[0]);
        // [10, 20] becomes 10, 20, 10, 20: 10 for left and right, 20 for top and bottom.
        case 2: return {numbers[0], numbers[1], numbers[0], numbers[1]};
        case 4: return numbers;
        default: refuse("one, two or four numbers", value);
    }
}

Numbers colorOf(const Json& value) {
    std::string text = textOf(value);
    // A colour without alpha is made opaque, so "#FF8000" gives 255, 128, 0, 255.
    if (text.size() == std::string_view("#RRGGBB").size()) {
        text += "FF";
    }
    // Takes an unsigned char because isxdigit is undefined for negative values, which a plain char
    // can hold.
    const auto isHex = [](unsigned char digit) { return std::isxdigit(digit) != 0; };
    if (text.size() != std::string_view("#RRGGBBAA").size() || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), isHex)) {
        refuse("#RRGGBB or #RRGGBBAA", value);
    }
    Numbers channels;
    for (size_t at = 1; at < text.size(); at += 2) {
        channels.push_back(static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)));
    }
    return channels;
}

Numbers positionOf(const Json& value) {
    return measuresOf(value, "LCR", "BMT");
}

Numbers sizeOf(const Json& value) {
    return measuresOf(value, "", "");
}

Numbers keysOf(const Json& value) {
    Numbers numbers;
    for (const Json& key : listOf(value)) {
        const Numbers pair = pairOf(key);
        // The list is flat, so the time of the previous key is second from the end. The first time
        // must be 0 and each later one greater than the last: [[0, 1], [0.5, 2]] passes, while a
        // repeated time is refused.
        if (numbers.empty() ? pair[0] != 0 : pair[0] <= numbers[numbers.size() - 2]) {
            refuse("times that rise from 0", value);
        }
        numbers.insert(numbers.end(), pair.begin(), pair.end());
    }
    // An empty list skips the loop and is caught here.
    if (value.Size() < 2) {
        refuse("at least two keys", value);
    }
    return numbers;
}

}  // namespace bake::layout
