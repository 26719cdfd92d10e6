#pragma once

#include "common/Singleton.h"
#include "ui/base/BoardID.h"

namespace quav {

class ChangeAvatarPopup;
class ContinueToPlayConfirmPopup;
class GameCenterPopup;
class GetMoneyToPlayPopup;
class InterfacePopupBoard;
class LeaderboardPopup;
class LobbyInfoUserBoard;
class LobbySettingBoard;
class LobbyShopTableBoard;
class LobbyTicketFlightBoard;
class MailboxContentPopup;
class MailboxPopup;
class NewsPopup;
class NotifyPopup;
class RatingPopup;
class RatingPopupThank;
class RewardPopup;
class SuggestUpdatePopup;
class VideoRewardsPopup;
class YesNoConfirmPopup;

/// Builds every board and popup: initialised, tagged with its id and not yet attached.
/// The bodies are in app/, which knows them all.
class BoardManager : public Singleton<BoardManager> {
public:
    /// Null for a number that names no board.
    InterfacePopupBoard* createBoard(BoardID id);

    LobbyTicketFlightBoard* createLobbyTicketFlightBoard();
    YesNoConfirmPopup* createYesNoConfirmPopup();
    LobbySettingBoard* createLobbySettingBoard();
    LobbyInfoUserBoard* createLobbyInfoUserBoard();
    GetMoneyToPlayPopup* createGetMoneyToPlayPopupBoard();
    ContinueToPlayConfirmPopup* createContinueToPlayConfirmPopup();
    LobbyShopTableBoard* createLobbyShopTableBoard();
    NotifyPopup* createNotifyPopup();
    LeaderboardPopup* createLeaderboardPopup();
    NewsPopup* createNewsPopup();
    RatingPopup* createRatingPopup();
    RatingPopupThank* createRatingThankPopup();
    RewardPopup* createRewardPopup();
    GameCenterPopup* createGameCenterPopup();
    VideoRewardsPopup* createVideoRewardsPopup();
    SuggestUpdatePopup* createSuggestUpdatePopup();
    MailboxPopup* createMailboxPopup();
    MailboxContentPopup* createMailboxContentPopup();
    ChangeAvatarPopup* createChangeAvatarPopup();
};

}  // namespace quav
