#include "bake/Manifest.h"

#include <algorithm>
#include <fstream>

namespace bake {
namespace {

// Stands for the job of files that are known to be ours but not to be current.
constexpr char kNoJob[] = "-";

}  // namespace

Manifest::Manifest(Path folder, Path record) : _folder(std::move(folder)), _record(std::move(record)) {
    std::ifstream in(_record);
    for (std::string key, name; std::getline(in >> key >> std::ws, name);) {
        _namesByKey[key].insert(name);
    }
}

bool Manifest::holds(const std::string& key) const {
    const auto found = _namesByKey.find(key);
    return found != _namesByKey.end() && std::ranges::all_of(found->second, [&](const std::string& name) {
               return std::filesystem::exists(_folder / name);
           });
}

void Manifest::write(const std::string& key, const Files& files) {
    const std::lock_guard lock(_mutex);
    // The record is saved first, so that an interrupted run never leaves a file under the wrong job's key.
    for (const auto& [name, bytes] : files) {
        disown(name);
    }
    save();
    for (const auto& [name, bytes] : files) {
        writeFile(_folder / name, bytes);
    }
    for (const auto& [name, bytes] : files) {
        _namesByKey[kNoJob].erase(name);
        _namesByKey[key].insert(name);
    }
}

// A job that loses one of its files is no longer in place, so the rest of them go with it.
void Manifest::disown(const std::string& name) {
    auto& orphans = _namesByKey[kNoJob];
    orphans.insert(name);
    const auto owner = std::ranges::find_if(
        _namesByKey, [&](const auto& job) { return job.first != kNoJob && job.second.contains(name); });
    if (owner != _namesByKey.end()) {
        orphans.merge(owner->second);
        _namesByKey.erase(owner);
    }
}

void Manifest::keepOnly(const std::set<std::string>& keys) {
    std::erase_if(_namesByKey, [&](const auto& job) {
        if (keys.contains(job.first)) {
            return false;
        }
        for (const std::string& name : job.second) {
            std::filesystem::remove(_folder / name);
        }
        return true;
    });
}

void Manifest::save() const {
    std::string text;
    for (const auto& [key, names] : _namesByKey) {
        for (const std::string& name : names) {
            text.append(key).append(" ").append(name).append("\n");
        }
    }
    writeFile(_record, text);
}

}  // namespace bake
