/*
 * Gives checked access to rapidjson values: where rapidjson itself would assert on a wrong type,
 * these functions throw a LayoutError that quotes the value as JSON. The typed readers pass
 * through expect to refuse, while member and pathOf tolerate other types.
 */
#include "bake/layout/LayoutJson.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace bake::layout {
namespace {

void expect(bool holds, const char* expected, const Json& value) {
    if (!holds) {
        refuse(expected, value);
    }
}

}  // namespace

void refuse(const char* expected, const Json& value) {
    throw LayoutError(fmt::format("expected {}, not {}", expected, print(value)));
}

const Json* member(const Json& object, const char* name) {
    // Lets callers probe a value before they know its type.
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::string textOf(const Json& value) {
    expect(value.IsString(), "a string", value);
    // The length is passed along so that a null character inside the text does not cut it short.
    return {value.GetString(), value.GetStringLength()};
}

float numberOf(const Json& value) {
    expect(value.IsNumber(), "a number", value);
    return value.GetFloat();
}

bool flagOf(const Json& value) {
    expect(value.IsBool(), "true or false", value);
    return value.GetBool();
}

Json::ConstArray listOf(const Json& value) {
    expect(value.IsArray(), "a list", value);
    return value.GetArray();
}

void requireObject(const Json& value) {
    expect(value.IsObject(), "an object", value);
}

Json::ConstObject objectOf(const Json& value) {
    requireObject(value);
    return value.GetObject();
}

std::string print(const Json& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

std::string pathOf(const Json& node, const std::string& parentPath, size_t index) {
    const Json* name = member(node, "name");
    // A name that is no string counts as none, since the path must serve for faulty nodes too.
    // Index 2 under "/menu" gives "/menu/#3".
    return parentPath + "/" + (name && name->IsString() ? name->GetString() : fmt::format("#{}", index + 1));
}

}  // namespace bake::layout
