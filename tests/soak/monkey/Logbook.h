#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "soak/Soak.h"

namespace quav::soak {

struct Screen;

/// What the monkey has done and where it has been, over all its profiles.
class Logbook {
public:
    /// With `trace`, every entry is printed as it is made.
    explicit Logbook(bool trace);

    void count(const std::string& event);
    /// Counts a check that changes nothing in the game, and so is left out of the trace and the digest.
    void countCheck(const std::string& check);
    /// Counts the scene and the popups that were not there at the last look.
    void noteScreen(const Screen& screen);
    void noteMessage(MessageID id, const JsonValue& message);
    /// A detail for the trace and the digest only.
    void remark(const std::string& text);

    /// The scenes, popups and outcomes that never came up count 0.
    const Tally& tally() const { return _tally; }
    std::uint64_t digest() const { return _digest.value(); }

private:
    bool _trace;
    Tally _tally;
    Digest _digest;
    std::vector<std::string> _lastSeen;
};

}  // namespace quav::soak
