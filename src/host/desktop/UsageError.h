#pragma once

#include <stdexcept>

namespace quav {

/// Something wrong on the command line or in a file it names. The message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quav
