#pragma once

#include <string>
#include <vector>

#include "channel/RequestTypes.h"

namespace quav {

/// Every request that the client can make. Each sends one message and leaves the judging to the server.
class MessageSender {
public:
    static constexpr int kDrawFromPile = -1;

    // The lobby.
    /// `where` is "lobby" or "ingame".
    static void requestUserProfile(const std::string& where, int versionCode);
    static void requestOpenTicket(int city, int table);
    static void requestFlightNow(int city, int table, double bet);
    static void requestUnlockCity(int city);
    static void requestUnlockTable(int table);
    static void requestUserData();
    static void requestChangeName(const std::string& name);
    static void requestChangeProfilePicture(const std::string& path);
    static void requestBonusMoneyWatchVideo();
    static void requestGoldBonus();
    static void requestShowGoldBonusPopup();
    static void requestVideoAdsMoney();
    static void requestLogInBonus();
    static void requestLoadSavedMatch();
    static void requestHourlyBonus();
    /// `userId` is -1 for none.
    static void requestCheatCards(int userId, CheatCardType type, int card);
    static void requestCheckShowRatingPopup(RatingOccasion occasion);
    static void requestRatingSubmit(int stars);
    static void requestCheckSuggestUpdate();
    static void requestMailbox();
    static void requestClaimMailboxReward(const std::string& type, const std::string& id);
    static void requestVideoRewardEnable();
    static void requestVideoRewardInfo();
    static void requestVideoRewardClaim(bool skipWaiting);
    static void requestVideoRewardSkip();
    static void requestLocalNotificationData();

    // The match. ...Finish and ...Done tell the server that a step has been shown.
    static void requestStartGame();
    static void requestQuitInGame();
    static void requestDealCardFinish();
    static void requestBeginTurnFinish(int seat);
    /// Takes that seat's last discard, or draws with kDrawFromPile.
    static void requestGetCard(int seat);
    static void requestGetCardDone(int seat);
    static void requestThrowCardDone(int seat);
    static void requestThrowCard(int card);
    static void requestShowCardDone(int seat);
    static void requestShowCard(const std::vector<std::vector<int>>& melds);
    static void requestGiveCardDone(int seat);
    static void requestGiveCard(const std::vector<PointGiveServerDefine>& layOffs);
};

}  // namespace quav
