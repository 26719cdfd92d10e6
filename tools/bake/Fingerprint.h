#pragma once

#include <string>
#include <string_view>

#include "bake/Files.h"

namespace bake {

/// A digest of everything that a result depends on: contents, never dates or absolute paths.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    Fingerprint& addFile(const Path& path) { return add(readFile(path)); }

    /// The names and contents of all files under `folder`.
    Fingerprint& addFolder(const Path& folder);

    const std::string& hex() const { return _hex; }

private:
    std::string _hex;
};

}  // namespace bake
