/*
 * Claims a folder by holding an exclusive flock on a file named "lock" in it, from the constructor
 * until the descriptor is closed.
 */
#include "engine/storage/FolderLock.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::system_error(error, "cannot create the profile " + folder);
    }
    // Closed on exec, or a browser that the game started would hold the lock on.
    _file = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_file < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot use the profile " + folder);
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting.
    if (flock(_file, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno. The destructor does not run when a constructor
        // throws, so the file is closed here.
        const int reason = errno;
        close(_file);
        if (reason == EWOULDBLOCK) {
            throw std::runtime_error("the game is already running with the profile " + folder);
        }
        throw std::system_error(reason, std::generic_category(), "cannot lock the profile " + folder);
    }
}

FolderLock::~FolderLock() {
    close(_file);
}

}  // namespace engine
