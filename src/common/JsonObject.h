#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <rapidjson/document.h>

#include "common/JsonFwd.h"

namespace quav {

/// Builds a JSON object member by member, in order:
///
///     JsonObject().add("bet", 500.0).add("melds", melds).add("players", seats, describeSeat)
///
/// A member may be a bool, an integer, an enumerator (written as its number), a double, a text, a JSON
/// value, another JsonObject, or a list of any of these. The C++ type decides between 5 and 5.0.
class JsonObject {
public:
    JsonObject() : _document(rapidjson::kObjectType) {}

    template <class T>
    JsonObject& add(std::string_view key, const T& value) & {
        append(key, convert(value));
        return *this;
    }

    /// Adds an array of what `describe` makes of each item.
    template <class List, class Describe>
    JsonObject& add(std::string_view key, const List& items, Describe describe) & {
        JsonValue array(rapidjson::kArrayType);
        for (const auto& item : items) {
            array.PushBack(convert(describe(item)), _document.GetAllocator());
        }
        append(key, std::move(array));
        return *this;
    }

    template <class... Args>
    JsonObject&& add(std::string_view key, const Args&... args) && {
        return std::move(add(key, args...));
    }

    const JsonDocument& document() const { return _document; }
    operator const JsonDocument&() const { return _document; }

    /// The compact JSON text.
    std::string toString() const;

private:
    template <class T>
    JsonValue convert(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return JsonValue(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return JsonValue(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            return number(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return string(value);
        } else if constexpr (std::is_convertible_v<const T&, const JsonValue&>) {
            return copy(value);
        } else {
            JsonValue array(rapidjson::kArrayType);
            for (const auto& item : value) {
                array.PushBack(convert(item), _document.GetAllocator());
            }
            return array;
        }
    }

    static JsonValue number(double value);
    JsonValue string(std::string_view value);
    JsonValue copy(const JsonValue& value);
    void append(std::string_view key, JsonValue value);

    JsonDocument _document;
};

}  // namespace quav
