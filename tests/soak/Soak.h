#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

// quav_soak plays the game for a long time and checks it all the while. Each way of playing is a
// subcommand: declare its function here and call it in main.cpp.

namespace quav::soak {

void addKillsCommand(CLI::App& app);
void addServerCommand(CLI::App& app);
void addTableCommand(CLI::App& app);
void addMonkeyCommand(CLI::App& app);

/// Ends the run with a failure. The text says where, so that the same seed finds it again.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool holds, const char* what) {
    if (!holds) {
        throw Fault(what);
    }
}

inline void expectSame(const std::string& what, const std::string& shown, const std::string& truth) {
    if (shown != truth) {
        throw Fault(what + ": the screen has \"" + shown + "\", the server \"" + truth + "\"");
    }
}

/// How often each ending and each rare event came up; those that never did count 0.
using Tally = std::map<std::string, int>;

/// With `expectAll`, a count of 0 is a fault of that seed.
void printTally(const Tally& tally, bool expectAll, unsigned seed);

/// A fingerprint of a run (64-bit FNV-1a): a change that keeps it has changed no behaviour.
class Digest {
public:
    void add(std::string_view text) {
        for (const unsigned char byte : text) {
            _value = (_value ^ byte) * kPrime;
        }
    }
    std::uint64_t value() const { return _value; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t _value = 0xcbf29ce484222325;
};

}  // namespace quav::soak
