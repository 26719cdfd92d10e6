#pragma once

#include <stdexcept>
#include <string>

#include <rapidjson/document.h>

namespace bake::layout {

using Json = rapidjson::Value;

/// What is wrong with a layout. Those who catch and rethrow it put the node in front.
struct LayoutError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws a LayoutError that says what was expected in place of the value.
[[noreturn]] void refuse(const char* expected, const Json& value);

/// The member of that name, or null when there is none or `object` is no object.
const Json* member(const Json& object, const char* name);

/// These refuse a value of another type.
void requireObject(const Json& value);
std::string textOf(const Json& value);
float numberOf(const Json& value);
bool flagOf(const Json& value);
Json::ConstArray listOf(const Json& value);
Json::ConstObject objectOf(const Json& value);

/// The value as it would be written in a file.
std::string print(const Json& value);

/// The path by which errors name a node: its name, or else its place among its parent's children.
std::string pathOf(const Json& node, const std::string& parentPath, size_t index);

/// Runs `work`, putting `where` in front of what it complains of.
template <typename Work>
auto within(const std::string& where, Work work) {
    try {
        return work();
    } catch (const LayoutError& error) {
        throw LayoutError(where + ": " + error.what());
    }
}

}  // namespace bake::layout
