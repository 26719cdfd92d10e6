#pragma once

#include <string>

namespace engine {

/// Creates a folder and keeps other processes out of it. The system lifts the lock when the process ends,
/// however it ends.
class FolderLock {
public:
    /// Throws std::runtime_error, with one line for the player, if the folder is taken or unusable.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _file = -1;
};

}  // namespace engine
