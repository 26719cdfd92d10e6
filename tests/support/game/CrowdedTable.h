#pragma once

namespace quav::test {

class TableGame;

/// Seats the user at the jackpot table with every row at its longest, all at once: more than one match can
/// bring about, so cards repeat and the server knows nothing of them.
void showCrowdedTable(TableGame& game);

}  // namespace quav::test
