/*
 * Reads, writes and lists whole files for the rest of the baker, with a result that does not
 * depend on the order in which the disk lists them.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const Path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream in(path, std::ios::binary);
    if (error || !in.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Several threads, or several bakers that share a cache, may write the same file at once.
    const Path draft = path.string() + "." + std::to_string(gettid()) + ".tmp";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so the test below also sees a late failure such as a
    // full disk.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    // The rename swaps the whole file in at once: a reader meets the old contents or the new,
    // never a part.
    fs::rename(draft, path);
}

std::vector<Path> listFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> paths;
    if (!fs::is_directory(folder)) {
        return paths;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const Path& path = entry.path();
        const bool hidden = path.filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || path.extension() == extension)) {
            paths.push_back(path);
        }
    }
    // Directory order is unspecified, and Fingerprint::addFolder gives another digest when the
    // order changes.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace bake
