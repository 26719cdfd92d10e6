/*
 * Looks up typed values and collects changes for saving. A set reaches `_values`, where reads see
 * it at once, and `_changes`, which commit hands to save.
 */
#include "engine/storage/Settings.h"

namespace engine {

template <class T>
T Settings::get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // Nothing is converted: an int read through getDouble gives the fallback.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Settings::set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value) {
        return;
    }
    // Copied here, since the next line moves the value away. A key set twice before a commit keeps
    // only its last value.
    _changes.insert_or_assign(std::string(key), value);
    _values.insert_or_assign(std::string(key), std::move(value));
}

void Settings::commit() {
    if (!_changes.empty() && save(_changes)) {
        _changes.clear();
    }
}

}  // namespace engine
