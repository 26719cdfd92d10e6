#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace quav {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueMapIntKey = std::map<int, Value>;
using ValueVector = std::vector<Value>;

/// The payload of a notification or the parameters of a scene: nothing, a scalar, or a map of values.
/// Reading never fails: numbers and bools convert into each other, and anything else reads as 0 or "".
///
///     const Value payload = ValueMap{{"state", 2}, {"condition", name}};
///     payload["state"].asInt();
class Value {
public:
    Value() = default;
    Value(bool value) : _content(value) {}
    Value(int value) : _content(value) {}
    Value(double value) : _content(value) {}
    Value(const char* value) : _content(std::string(value)) {}
    Value(std::string value) : _content(std::move(value)) {}
    Value(ValueMap map);
    Value(ValueMapIntKey map);

    bool isNull() const { return std::holds_alternative<std::monostate>(_content); }
    bool asBool() const { return asDouble() != 0; }
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;

    /// The entry of a map, or a null value.
    const Value& operator[](const std::string& key) const;
    const Value& operator[](int key) const;

private:
    template <class Map>
    const Value& find(const typename Map::key_type& key) const;

    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<const ValueMap>,
                 std::shared_ptr<const ValueMapIntKey>>
        _content;
};

}  // namespace quav
