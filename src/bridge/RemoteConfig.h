#pragma once

#include <cstdint>
#include <string>

namespace quav {

/// Settings that can change without a new build; docs/configuration.md lists the keys. Every read asks the
/// host anew, and yields `fallback` when the host has no value.
class RemoteConfig {
public:
    static bool getBoolean(const std::string& key, bool fallback);
    static int getInteger(const std::string& key, int fallback);
    static std::int64_t getLong(const std::string& key, std::int64_t fallback);
    static double getDouble(const std::string& key, double fallback);
    static std::string getString(const std::string& key, const std::string& fallback);

    /// The remote text under `key` unless it is empty, else the text of the asset `fileName`, else "".
    static std::string getStringData(const std::string& key, const std::string& fileName);
};

}  // namespace quav
