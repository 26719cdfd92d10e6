/*
 * Defines the BoardManager methods that create the lobby's boards, the continue-to-play
 * confirmation and the avatar popup. Each names a class and its BoardID, and buildBoard creates
 * the one and tags it with the other. Null comes back when the creation fails.
 */
#include "app/BuildBoard.h"
#include "lobby/LobbyInfoUserBoard.h"
#include "lobby/LobbySettingBoard.h"
#include "lobby/LobbyShopTableBoard.h"
#include "lobby/LobbyTicketFlightBoard.h"
#include "popups/ChangeAvatarPopup.h"
#include "popups/ContinueToPlayConfirmPopup.h"

namespace quav {

LobbyTicketFlightBoard* BoardManager::createLobbyTicketFlightBoard() {
    return buildBoard<LobbyTicketFlightBoard>(BoardID::LobbyTicketFlight);
}

LobbyShopTableBoard* BoardManager::createLobbyShopTableBoard() {
    return buildBoard<LobbyShopTableBoard>(BoardID::LobbyShopTable);
}

LobbyInfoUserBoard* BoardManager::createLobbyInfoUserBoard() {
    return buildBoard<LobbyInfoUserBoard>(BoardID::LobbyInfoUser);
}

LobbySettingBoard* BoardManager::createLobbySettingBoard() {
    return buildBoard<LobbySettingBoard>(BoardID::LobbySetting);
}

// The return type is the concrete class, so the caller can go on to its own methods without a
// cast.
ContinueToPlayConfirmPopup* BoardManager::createContinueToPlayConfirmPopup() {
    return buildBoard<ContinueToPlayConfirmPopup>(BoardID::ContinueToPlayConfirm);
}

ChangeAvatarPopup* BoardManager::createChangeAvatarPopup() {
    return buildBoard<ChangeAvatarPopup>(BoardID::ChangeAvatar);
}

}  // namespace quav
