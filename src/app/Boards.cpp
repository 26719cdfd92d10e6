// The popup factory: the one place that knows every board and popup.

#include "lobby/LobbyInfoUserBoard.h"
#include "lobby/LobbySettingBoard.h"
#include "lobby/LobbyShopTableBoard.h"
#include "lobby/LobbyTicketFlightBoard.h"
#include "popups/ChangeAvatarPopup.h"
#include "popups/ContinueToPlayConfirmPopup.h"
#include "popups/GameCenterPopup.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "popups/LeaderboardPopup.h"
#include "popups/MailboxContentPopup.h"
#include "popups/MailboxPopup.h"
#include "popups/NewsPopup.h"
#include "popups/NotifyPopup.h"
#include "popups/RatingPopup.h"
#include "popups/RatingPopupThank.h"
#include "popups/RewardPopup.h"
#include "popups/SuggestUpdatePopup.h"
#include "popups/VideoRewardsPopup.h"
#include "popups/YesNoConfirmPopup.h"
#include "ui/base/BoardManager.h"

namespace quav {
namespace {

// Creates a Board and tags it with the id it was built for. The template cannot tell whether the
// id belongs to the class, so each caller has to pair the two correctly: a wrong id would compile
// and give the board another one's tag.
template <class Board>
Board* build(BoardID id) {
    auto* board = engine::create<Board>();
    // A failed creation skips the tag, and the null travels on through the create methods and
    // createBoard to the caller.
    if (board) {
        board->setTag(id);
    }
    return board;
}

}  // namespace

// Turns an id known only at run time into a board by calling the typed method for it.
// BoardID::Mailbox, for example, goes through createMailboxPopup to build<MailboxPopup>, and the
// popup comes back tagged Mailbox. The returns convert to the base class, which is why the full
// definition of every class named here has to be included.
InterfacePopupBoard* BoardManager::createBoard(BoardID id) {
    // Without a default the compiler can warn when a new BoardID has no case here.
    switch (id) {
        case BoardID::LobbyTicketFlight: return createLobbyTicketFlightBoard();
        case BoardID::YesNoConfirm: return createYesNoConfirmPopup();
        case BoardID::LobbySetting: return createLobbySettingBoard();
        case BoardID::LobbyInfoUser: return createLobbyInfoUserBoard();
        case BoardID::GetMoneyToPlay: return createGetMoneyToPlayPopupBoard();
        case BoardID::ContinueToPlayConfirm: return createContinueToPlayConfirmPopup();
        case BoardID::LobbyShopTable: return createLobbyShopTableBoard();
        case BoardID::Notify: return createNotifyPopup();
        case BoardID::Leaderboard: return createLeaderboardPopup();
        case BoardID::News: return createNewsPopup();
        case BoardID::Rating: return createRatingPopup();
        case BoardID::RatingThank: return createRatingThankPopup();
        case BoardID::Reward: return createRewardPopup();
        case BoardID::GameCenter: return createGameCenterPopup();
        case BoardID::VideoRewards: return createVideoRewardsPopup();
        case BoardID::SuggestUpdate: return createSuggestUpdatePopup();
        case BoardID::Mailbox: return createMailboxPopup();
        case BoardID::MailboxContent: return createMailboxContentPopup();
        case BoardID::ChangeAvatar: return createChangeAvatarPopup();
    }
    // Reached only by a value that no case names, such as a number cast to BoardID.
    return nullptr;
}

// The typed methods spare a caller that knows which board it wants the cast from
// InterfacePopupBoard. A new board needs such a method and a case in createBoard, both with the
// same id.
LobbyTicketFlightBoard* BoardManager::createLobbyTicketFlightBoard() {
    return build<LobbyTicketFlightBoard>(BoardID::LobbyTicketFlight);
}

YesNoConfirmPopup* BoardManager::createYesNoConfirmPopup() {
    return build<YesNoConfirmPopup>(BoardID::YesNoConfirm);
}

LobbySettingBoard* BoardManager::createLobbySettingBoard() {
    return build<LobbySettingBoard>(BoardID::LobbySetting);
}

LobbyInfoUserBoard* BoardManager::createLobbyInfoUserBoard() {
    return build<LobbyInfoUserBoard>(BoardID::LobbyInfoUser);
}

GetMoneyToPlayPopup* BoardManager::createGetMoneyToPlayPopupBoard() {
    return build<GetMoneyToPlayPopup>(BoardID::GetMoneyToPlay);
}

ContinueToPlayConfirmPopup* BoardManager::createContinueToPlayConfirmPopup() {
    return build<ContinueToPlayConfirmPopup>(BoardID::ContinueToPlayConfirm);
}

LobbyShopTableBoard* BoardManager::createLobbyShopTableBoard() {
    return build<LobbyShopTableBoard>(BoardID::LobbyShopTable);
}

NotifyPopup* BoardManager::createNotifyPopup() {
    return build<NotifyPopup>(BoardID::Notify);
}

LeaderboardPopup* BoardManager::createLeaderboardPopup() {
    return build<LeaderboardPopup>(BoardID::Leaderboard);
}

NewsPopup* BoardManager::createNewsPopup() {
    return build<NewsPopup>(BoardID::News);
}

RatingPopup* BoardManager::createRatingPopup() {
    return build<RatingPopup>(BoardID::Rating);
}

// RatingThank is a board of its own with its own class, so its tag tells it apart from the popup
// tagged Rating.
RatingPopupThank* BoardManager::createRatingThankPopup() {
    return build<RatingPopupThank>(BoardID::RatingThank);
}

RewardPopup* BoardManager::createRewardPopup() {
    return build<RewardPopup>(BoardID::Reward);
}

GameCenterPopup* BoardManager::createGameCenterPopup() {
    return build<GameCenterPopup>(BoardID::GameCenter);
}

VideoRewardsPopup* BoardManager::createVideoRewardsPopup() {
    return build<VideoRewardsPopup>(BoardID::VideoRewards);
}

SuggestUpdatePopup* BoardManager::createSuggestUpdatePopup() {
    return build<SuggestUpdatePopup>(BoardID::SuggestUpdate);
}

MailboxPopup* BoardManager::createMailboxPopup() {
    return build<MailboxPopup>(BoardID::Mailbox);
}

// The content popup has a different id from the mailbox, so the two can exist together and still
// be told apart by tag.
MailboxContentPopup* BoardManager::createMailboxContentPopup() {
    return build<MailboxContentPopup>(BoardID::MailboxContent);
}

ChangeAvatarPopup* BoardManager::createChangeAvatarPopup() {
    return build<ChangeAvatarPopup>(BoardID::ChangeAvatar);
}

}  // namespace quav
