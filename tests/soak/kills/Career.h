#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/SqliteSettings.h"
#include "soak/server/RandomUser.h"
#include "support/game/HeadlessGame.h"

namespace quav::soak {

/// All that a profile holds for its player.
struct Holdings {
    engine::Settings::Values settings;
    /// Ids of the gifts still waiting in the mailbox, which a file decides too.
    std::vector<std::string> gifts;

    bool operator==(const Holdings&) const = default;
};

/// One run of the game on a real profile, by a player who buys, claims and plays, one deed at a time.
/// The same profile, seed and time give the same frames.
class Career {
public:
    /// Throws a Fault unless the profile opens undamaged.
    Career(const std::string& profile, unsigned seed, std::int64_t time);

    /// Throws a Fault if the frame parts a table from its price, or a gift from its money.
    void playFrame();
    /// What the last frame was busy with.
    const char* deed() const { return _deed; }

    const engine::Settings::Values& settings() const { return _settings.values(); }
    Holdings holdings() const;

private:
    void onMessage(MessageID id, const JsonValue& message);
    void beginDeed();
    /// Runs the frame of a request that may only turn one form of wealth into another.
    void exchange(const char* complaint);
    void startMatch();

    engine::SqliteSettings _settings;
    test::HeadlessGame _game;
    test::Dice _dice;
    RandomUser _user;
    const char* _deed = nullptr;
    bool _inMatch = false;
};

}  // namespace quav::soak
