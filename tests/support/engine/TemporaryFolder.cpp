/*
 * Creates a uniquely named folder, with mkdtemp replacing the X's in the stored path, and removes
 * it with its contents, ignoring errors because a destructor must not throw.
 */
#include "support/engine/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine::testing {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quav-XXXXXX") {
    if (!mkdtemp(_path.data())) {
        throw std::runtime_error("cannot create " + _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine::testing
