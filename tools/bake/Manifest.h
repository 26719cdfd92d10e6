#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "bake/Files.h"

namespace bake {

/// The baked folder, with a record of which job wrote each of its files.
class Manifest {
public:
    Manifest(Path folder, Path record);

    /// Whether the files of the job with this fingerprint are all in place.
    bool holds(const std::string& key) const;

    /// Safe to call from several threads.
    void write(const std::string& key, const Files& files);

    /// Removes the files written by any other job. Files that the baker did not write are left alone.
    void keepOnly(const std::set<std::string>& keys);

    void save() const;

private:
    void disown(const std::string& name);

    Path _folder;
    Path _record;
    std::mutex _mutex;
    std::map<std::string, std::set<std::string>> _namesByKey;
};

}  // namespace bake
