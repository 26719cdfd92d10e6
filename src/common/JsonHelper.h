#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "common/JsonFwd.h"

namespace quav {

/// Reads, parses and writes JSON without ever failing: whatever is missing or of another type
/// yields the caller's default or an empty list. A document can be passed wherever a value is taken.
class JsonHelper {
public:
    /// The member, or a null value.
    template <class A>
    static const JsonValueOf<A>& getValue(const JsonValueOf<A>& container, std::string_view key) {
        static const JsonValueOf<A> null;
        return getValue(container, key, null);
    }
    template <class A>
    static const JsonValueOf<A>& getValue(const JsonValueOf<A>& container, std::string_view key,
                                          const JsonValueOf<A>& fallback) {
        if (container.IsObject()) {
            for (const auto& member : container.GetObject()) {
                if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key) {
                    return member.value;
                }
            }
        }
        return fallback;
    }

    template <class A>
    static std::string getString(const JsonValueOf<A>& container, std::string_view key,
                                 std::string_view fallback = {}) {
        const auto& value = getValue(container, key);
        return std::string(value.IsString() ? std::string_view(value.GetString()) : fallback);
    }
    /// Accepts 3 but not 3.0.
    template <class A>
    static int getInt(const JsonValueOf<A>& container, std::string_view key, int fallback = 0) {
        const auto& value = getValue(container, key);
        return value.IsInt() ? value.GetInt() : fallback;
    }
    template <class A>
    static std::int64_t getLong(const JsonValueOf<A>& container, std::string_view key,
                                std::int64_t fallback = 0) {
        const auto& value = getValue(container, key);
        return value.IsInt64() ? value.GetInt64() : fallback;
    }
    /// Accepts any number.
    template <class A>
    static double getDouble(const JsonValueOf<A>& container, std::string_view key, float fallback = 0) {
        const auto& value = getValue(container, key);
        return value.IsNumber() ? value.GetDouble() : fallback;
    }
    template <class A>
    static bool getBool(const JsonValueOf<A>& container, std::string_view key, bool fallback = false) {
        const auto& value = getValue(container, key);
        return value.IsBool() ? value.GetBool() : fallback;
    }

    /// The elements of an array, valid while its document lives; none for any other value.
    static std::span<const JsonValue> elements(const JsonValue& array);
    /// `for (const JsonValue& player : JsonHelper::getArray(message, "players"))`
    static std::span<const JsonValue> getArray(const JsonValue& container, std::string_view key);

    /// The elements of an array that have the wanted type; the others are skipped.
    static std::vector<int> toInts(const JsonValue& array);
    static std::vector<double> toDoubles(const JsonValue& array);
    static std::vector<std::string> toStrings(const JsonValue& array);
    static std::vector<int> getInts(const JsonValue& container, std::string_view key);
    static std::vector<double> getDoubles(const JsonValue& container, std::string_view key);
    static std::vector<std::string> getStrings(const JsonValue& container, std::string_view key);
    /// An array of arrays of integers, such as a list of melds.
    static std::vector<std::vector<int>> getIntLists(const JsonValue& container, std::string_view key);

    static std::string convertDocumentToString(const JsonDocument& document);
    static std::string convertDocumentToString(const PlainJsonDocument& document);
    /// The text of an array of these strings.
    static std::string convertStringsToString(std::span<const std::string> strings);
    /// Gives the empty text for a null value.
    static std::string convertValueToString(const JsonValue& value);

    /// An empty object when the text is not JSON or is nested unreasonably deep.
    static JsonDocument parseStringToJson(const std::string& text);
    static PlainJsonDocument parseStringToDocumentType(const std::string& text);
    /// Parses an asset; a null document when it is missing or invalid.
    static JsonDocument getDocumentFromFilename(const std::string& fileName);
    static JsonDocument copyDocument(const JsonValue& source);
};

}  // namespace quav
