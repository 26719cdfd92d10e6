#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// Contents by name. What a job makes is named as the game will ask for it.
using Files = std::map<std::string, std::string>;

/// Throws when the file cannot be read.
std::string readFile(const Path& path);

/// Writes beside the target and renames over it, creating its folder first. Throws on failure.
void writeFile(const Path& path, std::string_view bytes);

/// The files at any depth under `folder`, sorted; only those with `extension` (".svg") when one is given.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

}  // namespace bake
