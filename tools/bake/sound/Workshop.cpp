/*
 * Runs outside programs in a temporary folder and turns their failures into exceptions. The
 * constructor creates the folder and the destructor removes it. Between them, each `run` starts a
 * child process there, waits for it, and judges it by its log and exit status.
 */
#include "bake/sound/Workshop.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

constexpr const char* kLog = "log";

// Takes the command by reference to non-const because argv needs char pointers into its words,
// which must stay unchanged until the spawn.
pid_t start(Command& command, const Path& folder) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    char* const environment[] = {nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions are carried out in order: the folder is changed first, so the relative name of
    // the log opens inside it, where `run` reads it. Stderr is joined last, once stdout is the
    // log.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kLog, O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    }
    return child;
}

// A child ended by a signal has no exit status and counts as failed.
bool succeeds(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Workshop::Workshop() {
    std::string name = std::filesystem::absolute(std::filesystem::temp_directory_path() / "quav-bake-XXXXXX");
    // mkdtemp replaces the X letters within `name`, which then holds the real path.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    }
    _folder = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void Workshop::run(Command command) const {
    const bool succeeded = succeeds(start(command, _folder));
    const std::string log = read(kLog);
    // Looked at before the exit status because the program's own first line says more than
    // "failed". Any output is a fault, even with status 0.
    if (!log.empty()) {
        throw std::runtime_error(command[0] + ": " + log.substr(0, log.find('\n')));
    }
    if (!succeeded) {
        throw std::runtime_error(command[0] + " failed");
    }
}

}  // namespace bake
