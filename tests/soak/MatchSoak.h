#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "soak/Soak.h"

namespace quav::soak {

/// A way of playing one match after another.
class MatchSoak {
public:
    virtual ~MatchSoak() = default;

    /// Throws at the first fault.
    virtual void playMatch() = 0;
    virtual Tally tally() const = 0;
    virtual std::uint64_t digest() const = 0;
};

/// Adds the subcommand that plays --matches of them from --seed, and prints the tally and the digest.
void addMatchCommand(CLI::App& app, const std::string& name, const std::string& description,
                     const std::function<std::unique_ptr<MatchSoak>(unsigned seed)>& makeSoak);

}  // namespace quav::soak
