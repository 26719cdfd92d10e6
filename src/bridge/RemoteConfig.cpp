/*
 * Reads remote settings through the host. The typed getters share one template, whose result type
 * selects both the host's signature and the type the answer must have; getStringData adds a
 * bundled file behind the remote text.
 */
#include "bridge/RemoteConfig.h"

#include "bridge/HostMethod.h"
#include "engine/storage/Files.h"

namespace quav {
namespace {

template <typename Result>
Result read(const char* method, const std::string& key, const Result& fallback) {
    // The fallback travels twice: to the host as its default, and to askHost for when no usable
    // answer comes. An int read spells (Ljava/lang/String;I)I.
    return askHost<Result>(HostClass::kRemoteConfig, method, {key, fallback}, fallback);
}

}  // namespace

bool RemoteConfig::getBoolean(const std::string& key, bool fallback) {
    return read("getBoolean", key, fallback);
}

int RemoteConfig::getInteger(const std::string& key, int fallback) {
    return read("getInteger", key, fallback);
}

std::int64_t RemoteConfig::getLong(const std::string& key, std::int64_t fallback) {
    return read("getLong", key, fallback);
}

double RemoteConfig::getDouble(const std::string& key, double fallback) {
    return read("getDouble", key, fallback);
}

std::string RemoteConfig::getString(const std::string& key, const std::string& fallback) {
    return read("getString", key, fallback);
}

std::string RemoteConfig::getStringData(const std::string& key, const std::string& fileName) {
    // An empty file name gives "" even if the key has a remote text.
    if (key.empty() || fileName.empty()) {
        return {};
    }
    std::string remote = getString(key, {});
    return remote.empty() ? engine::files().read(fileName).value_or("") : remote;
}

}  // namespace quav
