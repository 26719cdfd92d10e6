/*
 * Turns text into JSON documents and back, and reads typed lists out of values. Both kinds of
 * document go through one parse(), which measures the nesting before the recursive parser may run,
 * and through one write(). The list readers share collect(), which walks elements(), so a missing
 * key, a value that is no array and an empty array give the same empty list.
 */
#include "common/JsonHelper.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/storage/Files.h"

namespace quav {
namespace {

// Parsing, copying and writing all recurse once per level.
constexpr int kMaxNesting = 128;

// Counts open brackets in a flat loop, so its own stack use doesn't grow with the depth. 128
// levels pass; the 129th open bracket ends the scan. Brackets inside strings don't count.
bool isNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Steps over the character after a backslash, so that an escaped quote doesn't end the
            // string.
            i += c == '\\' ? 1 : 0;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kMaxNesting) {
            return true;
        }
    }
    return false;
}

template <class Document>
Document parse(const std::string& text, rapidjson::Type onError) {
    Document document;
    // The order matters: the scan must refuse a deep text before Parse recurses into it. Both stop
    // at the first zero character, so they judge the same text.
    if (isNestedTooDeeply(text.c_str()) || document.Parse(text.c_str()).HasParseError()) {
        return Document(onError);
    }
    return document;
}

template <class A>
std::string write(const JsonValueOf<A>& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// Takes a type test together with its getter, since a rapidjson getter must not be called on a
// value of another type. Skipped elements leave no gap: [1, "a", 2] read as ints gives {1, 2}.
template <class T, class Read>
std::vector<T> collect(const JsonValue& array, bool (JsonValue::*accepts)() const, Read read) {
    std::vector<T> list;
    list.reserve(JsonHelper::elements(array).size());
    for (const JsonValue& element : JsonHelper::elements(array)) {
        if ((element.*accepts)()) {
            list.emplace_back((element.*read)());
        }
    }
    return list;
}

}  // namespace

std::span<const JsonValue> JsonHelper::elements(const JsonValue& array) {
    if (!array.IsArray()) {
        return {};
    }
    return {array.Begin(), array.Size()};
}

std::span<const JsonValue> JsonHelper::getArray(const JsonValue& container, std::string_view key) {
    return elements(getValue(container, key));
}

// IsInt also refuses whole numbers outside the range of int, so [1, 2.0, 3000000000] gives {1}.
std::vector<int> JsonHelper::toInts(const JsonValue& array) {
    return collect<int>(array, &JsonValue::IsInt, &JsonValue::GetInt);
}

std::vector<double> JsonHelper::toDoubles(const JsonValue& array) {
    return collect<double>(array, &JsonValue::IsNumber, &JsonValue::GetDouble);
}

std::vector<std::string> JsonHelper::toStrings(const JsonValue& array) {
    return collect<std::string>(array, &JsonValue::IsString, &JsonValue::GetString);
}

std::vector<int> JsonHelper::getInts(const JsonValue& container, std::string_view key) {
    return toInts(getValue(container, key));
}

std::vector<double> JsonHelper::getDoubles(const JsonValue& container, std::string_view key) {
    return toDoubles(getValue(container, key));
}

std::vector<std::string> JsonHelper::getStrings(const JsonValue& container, std::string_view key) {
    return toStrings(getValue(container, key));
}

// Keeps one list per element, so positions match the source: [[1, 2], "x", [3]] gives {1, 2}, {}
// and {3}.
std::vector<std::vector<int>> JsonHelper::getIntLists(const JsonValue& container, std::string_view key) {
    std::vector<std::vector<int>> lists;
    for (const JsonValue& element : getArray(container, key)) {
        lists.push_back(toInts(element));
    }
    return lists;
}

std::string JsonHelper::convertDocumentToString(const JsonDocument& document) {
    return write(document);
}

std::string JsonHelper::convertDocumentToString(const PlainJsonDocument& document) {
    return write(document);
}

std::string JsonHelper::convertStringsToString(std::span<const std::string> strings) {
    JsonDocument array(rapidjson::kArrayType);
    for (const std::string& string : strings) {
        // Only refers to the characters; the strings outlive the array, which is written out
        // before the return.
        array.PushBack(rapidjson::StringRef(string.data(), string.size()), array.GetAllocator());
    }
    return write(array);
}

std::string JsonHelper::convertValueToString(const JsonValue& value) {
    return value.IsNull() ? std::string() : write(value);
}

JsonDocument JsonHelper::parseStringToJson(const std::string& text) {
    return parse<JsonDocument>(text, rapidjson::kObjectType);
}

PlainJsonDocument JsonHelper::parseStringToDocumentType(const std::string& text) {
    return parse<PlainJsonDocument>(text, rapidjson::kObjectType);
}

JsonDocument JsonHelper::getDocumentFromFilename(const std::string& fileName) {
    return parse<JsonDocument>(engine::files().read(fileName).value_or(""), rapidjson::kNullType);
}

JsonDocument JsonHelper::copyDocument(const JsonValue& source) {
    JsonDocument copy;
    // The nodes must come from the copy's own allocator, which lives as long as they do.
    copy.CopyFrom(source, copy.GetAllocator());
    return copy;
}

}  // namespace quav
