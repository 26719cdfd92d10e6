#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace quav::soak {

/// Counts what the game holds whenever it is in a state it has been in before, and throws a Fault once a
/// count has outgrown the lowest one seen there by more than such states differ.
class LeakWatch {
public:
    /// With a resting scene on stage and nothing over it.
    void checkScene(const std::string& scene);
    /// Between two profiles, when there is no game at all.
    void checkAfterTeardown();

    /// The most that each count has stood above its lowest.
    const std::map<std::string, std::size_t>& growth() const { return _growth; }

private:
    void compare(const std::string& what, std::size_t count, std::size_t slack);

    std::map<std::string, std::size_t> _lowest;
    std::map<std::string, std::size_t> _growth;
};

}  // namespace quav::soak
