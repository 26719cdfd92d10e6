/*
 * Turns exceptions derived from std::exception into single-line records, kept in a set so that the
 * same fault met twice is listed once.
 */
#include "bake/Errors.h"

#include <algorithm>

namespace bake {

bool Errors::attempt(const Path& source, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        std::string line = source.string() + ": error: " + error.what();
        std::ranges::replace(line, '\n', ' ');
        const std::lock_guard lock(_mutex);
        _lines.insert(line);
        return false;
    }
}

}  // namespace bake
