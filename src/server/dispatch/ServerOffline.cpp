/*
 * Runs the simulated server as one instance, built on first use, that subscribes to each id in
 * kRequests and routes the messages to handlers. The constructor loads the services' data, init
 * subscribes, and onMessage reads the request's fields, with fallbacks, and calls the handler. The
 * counters and the profile setup are static and do not belong to an instance, so destroying the
 * server resets neither.
 */
#include "server/dispatch/ServerOffline.h"

#include "bridge/RemoteConfig.h"
#include "channel/MessageHandler.h"
#include "common/JsonHelper.h"
#include "engine/storage/Settings.h"
#include "server/match/SvrJackpot.h"
#include "server/profile/SvrLevel.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrHourlyBonus.h"
#include "server/services/SvrRating.h"
#include "server/services/SvrShop.h"
#include "server/services/SvrTimeBonus.h"
#include "server/services/SvrVideoAds.h"

namespace quav {
namespace {

// Despite its name, true once the profile has been set up.
constexpr const char* kProfileExistsKey = "first_time_in_game";
// Passed on when a request carries no city_id or table_id, where `number` would otherwise fall
// back to 0.
constexpr int kNoId = -1;

using enum MessageID;

// An id must stand both here and in the switch of onMessage: without an entry here it is never
// delivered to this server, and without a case there it is dropped.
constexpr MessageID kRequests[] = {
    UserProfileRequest,
    OpenTicketRequest,
    FlightNowRequest,
    UnlockCityRequest,
    UnlockTableRequest,
    UserDataRequest,
    ChangeNameRequest,
    ChangeProfilePictureRequest,
    BonusMoneyWatchVideoRequest,
    GoldBonusRequest,
    ShowGoldBonusPopupRequest,
    VideoAdsMoneyRequest,
    LogInBonusRequest,
    LoadSavedMatchRequest,
    HourlyBonusRequest,
    CheckShowRatingPopupRequest,
    RatingSubmitRequest,
    VideoRewardEnableRequest,
    VideoRewardInfoRequest,
    VideoRewardClaimRequest,
    VideoRewardSkipRequest,
    CheckSuggestUpdateRequest,
    MailboxRequest,
    ClaimMailboxRewardRequest,
    LocalNotificationDataRequest,
};

// Gives a new profile its starting state. The flag in resetUserData is set only after this
// returns, so a setup that is cut short runs again at the next start.
void setUpProfile() {
    SvrShop::initCities();
    SvrShop::initTables();
    SvrUserProfile::initUserMoney();
    SvrShop::initUserCities();
    SvrShop::initUserTables();
    SvrUserProfile::initUserName();
    SvrUserProfile::initUserAvatar();
    SvrVideoAds::initWatchVideos();
    SvrTimeBonus::initVideoRewardDatas();
    SvrRating::initStateRating();
}

}  // namespace

engine::Handle<ServerOffline> ServerOffline::_serverOfflineInstance;

ServerOffline* ServerOffline::getInstance() {
    if (!_serverOfflineInstance) {
        // Not engine::create, which would keep a destroyed server answering to the end of the frame.
        _serverOfflineInstance = new ServerOffline();
        _serverOfflineInstance->init();
    }
    return _serverOfflineInstance;
}

// Lets go of the handle's reference. When that was the last one, the destructor runs and
// unsubscribes, and the next getInstance builds and subscribes a new server.
void ServerOffline::destroyInstance() {
    _serverOfflineInstance = nullptr;
}

// The data is loaded before init subscribes, so no request can reach a handler ahead of it.
ServerOffline::ServerOffline() {
    SvrHourlyBonus::initHourlyBonus();
    SvrLevel::initLevelExp();
    SvrUserProfile::getBetData();
    SvrUserProfile::updateRawData();
    SvrJackpot::initJackpot();
    SvrUserProfile::initMoneyRangeName();
}

ServerOffline::~ServerOffline() {
    // The registered callbacks hold a raw `this`, so they have to go before the object does. A
    // null result means there is no message handler left to unsubscribe from.
    if (MessageHandler* handlers = MessageHandler::existingInstance()) {
        handlers->unregisterHandleMessage(this);
    }
}

bool ServerOffline::init() {
    for (const MessageID request : kRequests) {
        // The first argument names the owner under which the destructor later removes all these
        // callbacks in one call.
        MessageHandler::getInstance()->registerHandleMessage(
            this, request, [this](MessageID id, const JsonDocument& message) { onMessage(id, message); });
    }
    return true;
}

void ServerOffline::resetUserData() {
    if (!engine::settings().getBool(kProfileExistsKey)) {
        setUpProfile();
        engine::settings().setBool(kProfileExistsKey, true);
    }
    // Checked on every call and not just for a new profile, so an existing profile gets its cities
    // opened too once the setting is true. Nothing here closes them again when it turns false.
    if (RemoteConfig::getBoolean("function_unlock_all_room", true)) {
        SvrShop::unlockAllCities();
    }
}

void ServerOffline::resetCounters() {
    // These are static members, so a new server instance would otherwise carry on with the values
    // of the game before.
    _consecutiveWin = _consecutiveLose = _matchCountPerOneTimeEnterRoom = _winJackpotRound = 0;
    _winBetMultiple = 0;
    _getBonusGold = false;
}

// Reads plain fields here, so most handlers take simple values and not the message. For example,
// an OpenTicketRequest with city_id 3 and no table_id becomes onRequestTicket(3, -1). Handlers
// that need more of the request get the whole document.
void ServerOffline::onMessage(MessageID id, const JsonDocument& request) {
    const auto number = [&request](const char* key, int fallback = 0) {
        return JsonHelper::getInt(request, key, fallback);
    };
    const auto text = [&request](const char* key, const char* fallback = "") {
        return JsonHelper::getString(request, key, fallback);
    };
    switch (id) {
        case UserProfileRequest: return onRequestUserProfileData(request);
        case UserDataRequest: return onRequestUserData();
        // A request without a name sets the default name, and one without a picture path the
        // default avatar.
        case ChangeNameRequest: return onRequestChangeName(text("name", SvrUserProfile::kDefaultName));
        case ChangeProfilePictureRequest:
            return onRequestChangeAvatar(text("img_path", SvrUserProfile::kDefaultAvatar));

        case OpenTicketRequest: return onRequestTicket(number("city_id", kNoId), number("table_id", kNoId));
        case FlightNowRequest: return onRequestJoinCity(request);
        case LoadSavedMatchRequest: return onLoadSavedMatch();
        case CheckSuggestUpdateRequest: return onSuggestUpdate();
        case UnlockCityRequest: return onRequestBuyNewCity(number("city_id", kNoId));
        case UnlockTableRequest: return onRequestBuyNewTable(number("table_id", kNoId));

        case LogInBonusRequest: return onLogInBonusMoney();
        // The argument is evaluated first, so the claim is over before the answer reads the money,
        // the amount and the count-down. The log-in path calls the same method with kResultNone to
        // report without claiming.
        case HourlyBonusRequest: return sendHourlyBonusData(SvrHourlyBonus::applyClaimHourlyReward());
        case BonusMoneyWatchVideoRequest: return onRequestBonus();
        case GoldBonusRequest: return onRequestSaviorBonus();
        case ShowGoldBonusPopupRequest: return onRequestSaviorPopup();
        case VideoAdsMoneyRequest: return onVideoAdsMoney();

        case VideoRewardEnableRequest: return onRequestIsVideoRewardFunctionEnable();
        case VideoRewardInfoRequest: return onRequestVideoRewardInfo();
        case VideoRewardClaimRequest:
            return onRequestVideoRewardClaim(JsonHelper::getBool(request, "is_skip_waiting_phase"));
        case VideoRewardSkipRequest: return onRequestVideoRewardSkip();

        // A missing field counts as 0 here, as it does for the stars below.
        case CheckShowRatingPopupRequest: return onRequestCheckShowRatingPopup(number("rating_open_at"));
        case RatingSubmitRequest: return onRequestRatingSumbit(number("rating_star"));
        case MailboxRequest: return onMailbox();
        case ClaimMailboxRewardRequest: return onClaimRewardMailbox(text("mailbox_type"), text("mailbox_id"));
        case LocalNotificationDataRequest: return onGetLocalNotificationData();
        // An id without a case is ignored, and the client gets no answer.
        default: return;
    }
}

}  // namespace quav
