#pragma once

namespace quav {

/// Names each board and popup; also its node tag.
enum class BoardID {
    LobbyTicketFlight = 1011,
    YesNoConfirm = 1018,
    LobbySetting = 1019,
    LobbyInfoUser = 1020,
    GetMoneyToPlay = 1024,
    ContinueToPlayConfirm = 1027,
    LobbyShopTable = 1029,
    Notify = 1030,
    Leaderboard = 1031,
    News = 1032,
    Rating = 1033,
    RatingThank = 1034,
    Reward = 1035,
    GameCenter = 1036,
    VideoRewards = 1037,
    SuggestUpdate = 1038,
    Mailbox = 1039,
    MailboxContent = 1040,
    ChangeAvatar = 1064,
};

/// The z order of every popup, and of the waiting overlay, in its scene.
inline constexpr int kPopupZOrder = 300;

}  // namespace quav
