#pragma once

#include <optional>
#include <set>
#include <string>

#include "bake/Files.h"

namespace bake {

/// The results of jobs, one file for each, named by the job's fingerprint. Several bakers may share it.
class Cache {
public:
    explicit Cache(Path folder) : _folder(std::move(folder)) {}

    /// Nothing when the entry is missing or cut short.
    std::optional<Files> find(const std::string& key) const;
    void store(const std::string& key, const Files& files) const;
    void keepOnly(const std::set<std::string>& keys) const;

private:
    Path _folder;
};

}  // namespace bake
