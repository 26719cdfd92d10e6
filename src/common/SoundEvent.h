/*
 * Lists the keys under which SoundManager keeps its effect files. An event without an entry in
 * that table plays nothing.
 */
#pragma once

namespace quav {

/// Everything the game has a sound for.
enum class SoundEvent {
    ButtonClick,
    DealCard,
    TakeOff,
    BonusRate,
    CardTouch,
    BeginTurn,
    ThrowCard,
    DrawCard,
    TakeCard,
    GiveCard,
    ShowMelds,
    HighlightMeld,
    ScoreBox,
    InstantWin,
    UserFirst,
    // This and the next event are separate keys, though the table gives both the same file.
    UserNoMeld1,
    UserNoMeld2,
    MoneyTransfer,
    BonusWin,
    TextReturn,
    LotteryOpen,
    DailyBonusShow,
    RewardShow,
    GoldReceived,
    UnlockTable,
    GiveJackpotMoney,
    WinConsecutive,
    JackpotStreak,
    JackpotRoundEnd,
    JackpotRoundEndShout,
    StartRound,
    MatchEnd,
    ClaimJackpot,
};

}  // namespace quav
