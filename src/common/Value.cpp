/*
 * Reads a variant payload without failing on a wrong type: asInt goes through asDouble, and both
 * index operators go through find, whose null result can be indexed again.
 */
#include "common/Value.h"

#include "common/Numbers.h"

namespace quav {

// Copies of a Value share this one constant map, so copying does not duplicate the entries.
Value::Value(ValueMap map) : _content(std::make_shared<const ValueMap>(std::move(map))) {}

Value::Value(ValueMapIntKey map) : _content(std::make_shared<const ValueMapIntKey>(std::move(map))) {}

int Value::asInt() const {
    return truncateTo<int>(asDouble());
}

double Value::asDouble() const {
    return std::visit(
        []<class T>(const T& content) -> double {
            // Decided at compile time, because the text, map and empty alternatives have no
            // conversion to double.
            if constexpr (std::is_arithmetic_v<T>) {
                return content;
            }
            return 0;
        },
        _content);
}

std::string Value::asString() const {
    const auto* text = std::get_if<std::string>(&_content);
    return text ? *text : std::string();
}

template <class Map>
const Value& Value::find(const typename Map::key_type& key) const {
    // Static, so the returned reference stays valid after the call.
    static const Value null;
    const auto* map = std::get_if<std::shared_ptr<const Map>>(&_content);
    if (!map) {
        return null;
    }
    const auto entry = (*map)->find(key);
    return entry == (*map)->end() ? null : entry->second;
}

const Value& Value::operator[](const std::string& key) const {
    return find<ValueMap>(key);
}

const Value& Value::operator[](int key) const {
    return find<ValueMapIntKey>(key);
}

}  // namespace quav
