#pragma once

namespace quav {

/// How a match ended for one player. The values travel in messages.
enum class VorlResultType : int {
    Covered = -1,  ///< A loser whose payment another player takes over.
    Mom = 0,       ///< Showed no meld.
    Normal = 1,    ///< Ranked by the points left in hand.
    U = 2,         ///< Instant win: every card melded but at most one.
    UKhan = 3,     ///< Instant win at the deal: no two cards could ever share a meld.
    UTron = 4,     ///< Instant win: every card melded, with none left to throw.
    Den = 5,       ///< Pays for all the losers.
    LoseToU = 6,   ///< Lost to another player's instant win.
};

constexpr bool isInstantWin(VorlResultType type) {
    return type == VorlResultType::U || type == VorlResultType::UKhan || type == VorlResultType::UTron;
}

}  // namespace quav
