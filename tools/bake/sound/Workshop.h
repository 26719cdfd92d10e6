#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// A program's name, then its arguments.
using Command = std::vector<std::string>;

/// A temporary folder in which other programs work on files. It goes with the object.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::string read(const std::string& name) const { return readFile(_folder / name); }
    void write(const std::string& name, std::string_view bytes) const { writeFile(_folder / name, bytes); }

    /// Runs the program in the folder, without a shell and without the user's environment. Throws when it
    /// fails or prints anything: the sound tools only warn of a bar that is too long or of clipped samples.
    void run(Command command) const;

private:
    Path _folder;
};

}  // namespace bake
