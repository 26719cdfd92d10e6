/*
 * Defines the BoardManager methods that create the confirmation, notice, reward, update,
 * leaderboard, money and rating popups. They hold no state and differ only in the class and
 * BoardID they hand to buildBoard, which does the creating and tagging. A caller has to expect
 * null, as buildBoard passes a failed creation on.
 */
#include "app/BuildBoard.h"
#include "popups/GetMoneyToPlayPopup.h"
#include "popups/LeaderboardPopup.h"
#include "popups/NotifyPopup.h"
#include "popups/RatingPopup.h"
#include "popups/RatingPopupThank.h"
#include "popups/RewardPopup.h"
#include "popups/SuggestUpdatePopup.h"
#include "popups/YesNoConfirmPopup.h"

namespace quav {

YesNoConfirmPopup* BoardManager::createYesNoConfirmPopup() {
    return buildBoard<YesNoConfirmPopup>(BoardID::YesNoConfirm);
}

NotifyPopup* BoardManager::createNotifyPopup() {
    return buildBoard<NotifyPopup>(BoardID::Notify);
}

RewardPopup* BoardManager::createRewardPopup() {
    return buildBoard<RewardPopup>(BoardID::Reward);
}

SuggestUpdatePopup* BoardManager::createSuggestUpdatePopup() {
    return buildBoard<SuggestUpdatePopup>(BoardID::SuggestUpdate);
}

LeaderboardPopup* BoardManager::createLeaderboardPopup() {
    return buildBoard<LeaderboardPopup>(BoardID::Leaderboard);
}

GetMoneyToPlayPopup* BoardManager::createGetMoneyToPlayPopupBoard() {
    return buildBoard<GetMoneyToPlayPopup>(BoardID::GetMoneyToPlay);
}

RatingPopup* BoardManager::createRatingPopup() {
    return buildBoard<RatingPopup>(BoardID::Rating);
}

// Takes the id RatingThank, not Rating, or the two rating popups would carry the same tag.
RatingPopupThank* BoardManager::createRatingThankPopup() {
    return buildBoard<RatingPopupThank>(BoardID::RatingThank);
}

}  // namespace quav
