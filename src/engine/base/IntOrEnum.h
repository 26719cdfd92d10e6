#pragma once

#include <optional>
#include <type_traits>

namespace engine {

/// A parameter that takes an int or any enumerator, so that callers can name their tags and z orders.
struct IntOrEnum {
    constexpr IntOrEnum(int number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr IntOrEnum(Enum enumerator) : value(static_cast<int>(enumerator)) {}

    constexpr bool operator==(const IntOrEnum&) const = default;

    int value;
};

using ZOrder = IntOrEnum;
using Tag = IntOrEnum;
/// Without a tag, a node or an action matches no tag at all.
using OptionalTag = std::optional<Tag>;

}  // namespace engine
