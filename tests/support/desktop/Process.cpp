/*
 * Runs a command as a child process without a display, under a home directory of its own, with its
 * output and errors written to files that can be read at any time. isRunning collects the exit
 * status, and the other methods go through it, so the child is reaped only once.
 */
#include "support/desktop/Process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "support/engine/RealTime.h"

namespace quav {

Process::Process(std::vector<std::string> command) {
    command.insert(command.begin(), {"env", "--chdir=" + home(), "--unset=DISPLAY", "--unset=WAYLAND_DISPLAY",
                                     "--unset=XDG_DATA_HOME", "HOME=" + home(), "SDL_VIDEODRIVER=offscreen",
                                     "SDL_AUDIODRIVER=dummy"});
    std::vector<char*> arguments;
    // These pointers reach into the strings of command, which must not change until the spawn is
    // done.
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, "/output"}, {STDERR_FILENO, "/errors"}}) {
        posix_spawn_file_actions_addopen(&streams, stream, (_streams.path() + name).c_str(),
                                         O_WRONLY | O_CREAT, S_IRWXU);
    }
    const int error = posix_spawnp(&_id, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // Only a failure to start env shows up here; a command that env cannot find ends with status
    // 127.
    if (error != 0) {
        throw std::runtime_error("cannot start a process");
    }
}

Process::~Process() {
    stopWith(SIGKILL);
}

std::string Process::output() const {
    return engine::readFile(_streams.path() + "/output").value_or("");
}

std::string Process::errors() const {
    return engine::readFile(_streams.path() + "/errors").value_or("");
}

bool Process::isRunning() {
    constexpr int kSignalled = 128;
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
        // An exit code of 3 stays 3, while death by SIGKILL, signal 9, gives 137.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return !_status;
}

int Process::exitStatus() {
    engine::testing::waitUntil([this] { return !isRunning(); });
    return _status.value_or(-1);
}

int Process::stopWith(int signal) {
    // Once reaped, the id may belong to another process, so no signal is sent then.
    if (isRunning()) {
        kill(_id, signal);
    }
    return exitStatus();
}

}  // namespace quav
