#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "bake/Files.h"

namespace bake {

/// Gathers one line for each fault, from any thread, so that one run reports them all.
class Errors {
public:
    /// Runs `work` and tells whether it succeeded; what it throws is recorded against `source`.
    bool attempt(const Path& source, const std::function<void()>& work);

    /// To be read once the workers are done.
    const std::set<std::string>& lines() const { return _lines; }

private:
    std::mutex _mutex;
    std::set<std::string> _lines;
};

}  // namespace bake
