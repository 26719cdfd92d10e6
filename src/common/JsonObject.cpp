#include "common/JsonObject.h"

#include <cmath>

#include "common/JsonHelper.h"

namespace quav {

std::string JsonObject::toString() const {
    return JsonHelper::convertDocumentToString(_document);
}

// JSON has no infinity or NaN: one of them would cut the whole text short.
JsonValue JsonObject::number(double value) {
    return JsonValue(std::isfinite(value) ? value : 0.0);
}

JsonValue JsonObject::string(std::string_view value) {
    const char* characters = value.empty() ? "" : value.data();
    return {characters, static_cast<rapidjson::SizeType>(value.size()), _document.GetAllocator()};
}

JsonValue JsonObject::copy(const JsonValue& value) {
    return {value, _document.GetAllocator()};
}

void JsonObject::append(std::string_view key, JsonValue value) {
    _document.AddMember(string(key), value, _document.GetAllocator());
}

}  // namespace quav
