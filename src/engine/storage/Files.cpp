/*
 * Resolves asset names to paths, and reads and writes whole files. Files::locate does the
 * resolving for both exists and read, over folders made absolute at construction, so a later
 * change of the working folder does not affect them. A missing file comes back as an empty
 * optional, and a failed write as false.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isRegularFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    // Appending an empty part ends the path in a slash, which parent_path then cuts: "/a/b" and
    // "/a/b/" both give "/a/b".
    return (fs::absolute(folder, ignored) / "").parent_path();
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    // Written as one item, so 1 means all the bytes; an empty one would return 0 and is let
    // through first. fsync sees only what fflush has passed on, and both come before writeFile's
    // rename.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that it also runs after a failed write.
    return std::fclose(file) == 0 && written;
}

}  // namespace

Files::Files(const std::string& assetFolder, const std::string& writableFolder)
    : _searchPaths{absoluteFolder(assetFolder)}, _writableFolder(absoluteFolder(writableFolder)) {}

std::string Files::bundledAssetFolder() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/quav/assets";
    const fs::path beside = programFolder / "assets";
    // A program in /opt/bin looks in /opt/bin/assets, then in /opt/share/quav/assets. If neither
    // exists, the first is returned.
    return !fs::is_directory(beside, ignored) && fs::is_directory(installed, ignored) ? installed : beside;
}

void Files::addSearchPath(const std::string& subfolder) {
    // The front is the asset folder itself, as later paths are only appended. A subfolder added
    // twice keeps its first place.
    std::string path = _searchPaths.front() + "/" + subfolder;
    if (std::ranges::find(_searchPaths, path) == _searchPaths.end()) {
        _searchPaths.push_back(std::move(path));
    }
}

std::optional<std::string> Files::locate(const std::string& name) const {
    if (name.starts_with('/')) {
        return isRegularFile(name) ? std::optional(name) : std::nullopt;
    }
    // The first match wins, so the asset folder goes before its subfolders.
    for (const std::string& folder : _searchPaths) {
        if (std::string path = fmt::format("{}/{}", folder, name); isRegularFile(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) const {
    const auto path = locate(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".part";
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    // The target is untouched on failure; only the draft has to go.
    std::remove(draft.c_str());
    return false;
}

bool createFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // create_directories also returns false for a folder that was there already, so the folder
    // itself is tested.
    return fs::is_directory(path, ignored);
}

std::string fileExtension(const std::string& name) {
    std::string extension = fs::path(name).extension();
    // "Cover.PNG" gives ".png". tolower is undefined for negative values, hence the unsigned char.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension;
}

}  // namespace engine
