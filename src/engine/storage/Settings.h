#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The key-value settings store. This class keeps the values in memory; a subclass makes them last.
/// A key that is missing or holds another type reads as the fallback.
class Settings {
public:
    using Value = std::variant<bool, int, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Settings(Values values = {}) : _values(std::move(values)) {}
    virtual ~Settings() = default;

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    const Values& values() const { return _values; }

    /// Saves everything changed since the last commit, all or nothing. The engine calls it after each frame.
    void commit();

protected:
    /// Starts from values that are already saved.
    void restore(Values values) { _values = std::move(values); }
    /// False leaves the changes pending, to be offered again at the next commit.
    virtual bool save(const Values& /*changes*/) { return true; }

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);

    Values _values;
    Values _changes;
};

Settings& settings();

}  // namespace engine
