#pragma once

#include <map>

#include "bridge/Host.h"

namespace quav {

/// The desktop's remote configuration: its own defaults, under the values of the --config file.
class Config {
public:
    Config();

    /// Returns a warning for each key that is unknown or has a value of the wrong type; such a key keeps its
    /// default. Throws UsageError when the file cannot be read or is no JSON object.
    std::vector<std::string> load(const std::string& file);

    /// The key's value if it has one of the fallback's type.
    HostValue get(const std::string& key, const HostValue& fallback) const;

private:
    std::map<std::string, HostValue> _values;
};

}  // namespace quav
