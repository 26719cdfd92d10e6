#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/engine/TemporaryFolder.h"

namespace quav {

/// A real program, started in an empty folder that is also its home, without a display or a sound device.
/// It is killed if it outlives the object.
class Process {
public:
    /// The command may begin with NAME=value, as for env(1).
    explicit Process(std::vector<std::string> command);
    ~Process();

    pid_t id() const { return _id; }
    const std::string& home() const { return _home.path(); }
    std::string output() const;
    std::string errors() const;

    bool isRunning();
    /// Waits for the end. As in a shell, a signal gives 128 and its number; -1 if it does not end.
    int exitStatus();
    int stopWith(int signal);

private:
    engine::testing::TemporaryFolder _home;
    engine::testing::TemporaryFolder _streams;
    pid_t _id = 0;
    std::optional<int> _status;
};

}  // namespace quav
