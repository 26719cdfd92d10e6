#pragma once

#include <string_view>
#include <vector>

#include "hostile/tour/Entry.h"
#include "support/game/Dice.h"
#include "support/game/RunningGame.h"

namespace quav::hostile {

/// The game, not yet started, on the sample with these entries laid over it.
class HostileGame : public test::RunningGame {
public:
    explicit HostileGame(std::string_view entries);
    ~HostileGame();

    test::Dice dice{0};

private:
    explicit HostileGame(const std::vector<Entry>& entries);

    void plant(const Entry& entry);
};

}  // namespace quav::hostile
