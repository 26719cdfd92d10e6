#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One checked property of a layout node. Names and choices are in `text`; everything else is in `numbers`.
struct LayoutProperty {
    std::string key;
    std::string text;
    std::vector<float> numbers;

    /// 0 beyond the last number.
    float number(size_t index = 0) const { return index < numbers.size() ? numbers[index] : 0.0f; }
    bool flag() const { return number() != 0.0f; }

    bool operator==(const LayoutProperty&) const = default;
};

/// A node of a compiled layout (.csb), its styles and templates resolved. The baker writes it, the game reads
/// it.
struct LayoutData {
    std::string type;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutData> children;

    const LayoutProperty* find(std::string_view key) const;

    std::string encode() const;
    /// Nothing when the bytes are not a whole layout of this version.
    static std::optional<LayoutData> decode(std::string_view bytes);

    bool operator==(const LayoutData&) const = default;
};

}  // namespace engine
