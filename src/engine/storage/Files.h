#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds assets on the search paths, and reads and writes whole files.
/// A name is either an absolute path or an asset's name.
class Files {
public:
    Files(const std::string& assetFolder, const std::string& writableFolder);

    /// The folder "assets" beside the running program, or its installed counterpart.
    static std::string bundledAssetFolder();

    /// Adds a subfolder of the assets, searched after those already known.
    void addSearchPath(const std::string& subfolder);

    /// The profile's folder, absolute and without a trailing slash.
    const std::string& writablePath() const { return _writableFolder; }

    /// The absolute path of the regular file of that name.
    std::optional<std::string> locate(const std::string& name) const;
    bool exists(const std::string& name) const { return locate(name).has_value(); }
    std::optional<std::string> read(const std::string& name) const;

private:
    std::vector<std::string> _searchPaths;
    std::string _writableFolder;
};

Files& files();

// These take plain paths and may be called from any thread.

std::optional<std::string> readFile(const std::string& path);
/// Writes beside the target and renames over it, so that the file is always either old or new.
bool writeFile(const std::string& path, std::string_view bytes);
/// True if the folder exists afterwards.
bool createFolder(const std::string& path);
/// In lower case and with the dot; empty if there is none.
std::string fileExtension(const std::string& name);

}  // namespace engine
