/*
 * Stores each result as one file of counted blocks, so contents may hold any bytes, line breaks
 * included.
 */
#include "bake/Cache.h"

#include <fstream>

#include <fmt/core.h>

namespace bake {

// An entry is the number of files, then for each a line "size name" and its bytes.

std::optional<Files> Cache::find(const std::string& key) const {
    std::ifstream in(_folder / key, std::ios::binary);
    Files files;
    std::size_t count = 0;
    in >> count;
    while (in && files.size() < count) {
        std::size_t size = 0;
        std::string name;
        // The rest of the line is the name, so it may contain spaces, and taking the line break
        // leaves the stream at the first byte.
        std::getline(in >> size >> std::ws, name);
        std::string& bytes = files[name];
        bytes.resize(size);
        in.read(bytes.data(), std::ssize(bytes));
    }
    // A stream that has failed stays failed, so this one test covers an absent file, a bad number
    // and a short read.
    return in ? std::optional(std::move(files)) : std::nullopt;
}

void Cache::store(const std::string& key, const Files& files) const {
    std::string entry = fmt::format("{}\n", files.size());
    for (const auto& [name, bytes] : files) {
        entry += fmt::format("{} {}\n", bytes.size(), name);
        entry += bytes;
    }
    writeFile(_folder / key, entry);
}

void Cache::keepOnly(const std::set<std::string>& keys) const {
    for (const Path& path : listFiles(_folder)) {
        if (!keys.contains(path.filename())) {
            std::filesystem::remove(path);
        }
    }
}

}  // namespace bake
