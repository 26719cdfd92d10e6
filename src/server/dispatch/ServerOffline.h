#pragma once

#include <string>

#include "channel/MessageID.h"
#include "common/JsonFwd.h"
#include "engine/scene/Node.h"

namespace quav {

class VorlGameMatchManager;

/// The simulated server's front door: hands each lobby request to its handler, which answers with the next
/// id. The requests of a match go straight to VorlGameMatchManager. The handlers' bodies lie in this
/// folder, by topic.
class ServerOffline : public engine::Node {
public:
    static ServerOffline* getInstance();
    static void destroyInstance();

    /// Loads the services' data.
    ServerOffline();
    ~ServerOffline() override;
    bool init() override;

    /// Once per start: sets up a new profile, and opens every place if the configuration says so.
    static void resetUserData();
    /// Gives the counters below their values at load again, so that one process can run several games.
    static void resetCounters();

    void onMessage(MessageID id, const JsonDocument& request);

    // Profile.
    static void onRequestUserProfileData(const JsonDocument& request);
    static void onRequestUserData();
    static void onRequestChangeName(const std::string& name);
    static void onRequestChangeAvatar(const std::string& path);

    // Sitting down at a table.
    static void onRequestTicket(int city, int table);
    void onRequestJoinCity(const JsonDocument& request);

    // Start-up.
    static void onLoadSavedMatch();
    static void onSuggestUpdate();

    // Shop.
    static void onRequestBuyNewCity(int city);
    static void onRequestBuyNewTable(int table);

    // Bonuses.
    static void onLogInBonusMoney();
    static void sendHourlyBonusData(int result);
    static void onRequestBonus();
    static void onRequestSaviorBonus();
    static void onRequestSaviorPopup();
    static void onVideoAdsMoney();

    // The video-reward ladder.
    static void onRequestIsVideoRewardFunctionEnable();
    static void onRequestVideoRewardInfo();
    static void onRequestVideoRewardClaim(bool skipWaiting);
    static void onRequestVideoRewardSkip();

    // Rating, mail and reminders.
    static void onRequestCheckShowRatingPopup(int occasion);
    static void onRequestRatingSumbit(int stars);
    static void onMailbox();
    static void onClaimRewardMailbox(const std::string& type, const std::string& id);
    static void onGetLocalNotificationData();

    // What the matches of this run tell the deal and the rating conditions; never stored.

    /// Matches in a row in which the user's money rose, or fell.
    static inline int _consecutiveWin = 0;
    static inline int _consecutiveLose = 0;
    /// The user's gain in the current match, in bets.
    static inline float _winBetMultiple = 0;
    static inline int _matchCountPerOneTimeEnterRoom = 0;
    /// The round in which the user took the pot with the current match, else 0.
    static inline int _winJackpotRound = 0;
    /// The user was given money since the last deal.
    static inline bool _getBonusGold = false;

private:
    static engine::Handle<ServerOffline> _serverOfflineInstance;

    /// Not owned, and only valid within a join request.
    VorlGameMatchManager* matchManager = nullptr;
};

}  // namespace quav
