/*
 * Defines the BoardManager methods that create the news, game center, video reward and mailbox
 * popups, each tagged by buildBoard with its BoardID.
 */
#include "app/BuildBoard.h"
#include "popups/GameCenterPopup.h"
#include "popups/MailboxContentPopup.h"
#include "popups/MailboxPopup.h"
#include "popups/NewsPopup.h"
#include "popups/VideoRewardsPopup.h"

namespace quav {

NewsPopup* BoardManager::createNewsPopup() {
    return buildBoard<NewsPopup>(BoardID::News);
}

GameCenterPopup* BoardManager::createGameCenterPopup() {
    return buildBoard<GameCenterPopup>(BoardID::GameCenter);
}

VideoRewardsPopup* BoardManager::createVideoRewardsPopup() {
    return buildBoard<VideoRewardsPopup>(BoardID::VideoRewards);
}

MailboxPopup* BoardManager::createMailboxPopup() {
    return buildBoard<MailboxPopup>(BoardID::Mailbox);
}

// Tagged apart from the mailbox, so a search by tag does not confuse the two.
MailboxContentPopup* BoardManager::createMailboxContentPopup() {
    return buildBoard<MailboxContentPopup>(BoardID::MailboxContent);
}

}  // namespace quav
