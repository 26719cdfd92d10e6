/*
 * Runs the lobby from creation to leaving and passes incoming events to the methods that handle
 * them. init subscribes to the server's answers and then builds the layout; onEnter subscribes to
 * the app's notifications and then sends the requests that fill the scene. Answers come back
 * through onServerResponse, which finds the handler in one shared table, while notifications go
 * through the switch in onNotify. The subscriptions are bound to a plain pointer to the scene, so
 * they must be gone before it is.
 */
#include "lobby/LobbyScene.h"

#include <algorithm>

#include "bridge/AdsManager.h"
#include "bridge/CallToOtherLanguage.h"
#include "bridge/RemoteConfig.h"
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/NotificationManager.h"
#include "common/SoundManager.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/storage/Settings.h"
#include "lobby/LobbyPlace.h"
#include "popups/RatingPopupThank.h"
#include "popups/StandardPopups.h"
#include "ui/base/BoardManager.h"
#include "ui/base/Interruptions.h"
#include "ui/widgets/Reminders.h"
#include "ui/widgets/Rewards.h"

namespace quav {
namespace {

// Handed to RemoteConfig as the default for the interstitial frequency.
constexpr int kMatchesPerInterstitial = 3;

void restartMusic() {
    if (UserData::getInstance()->getSoundBackground()) {
        SoundManager::getInstance()->stopBackgroundMusicAuto();
        SoundManager::getInstance()->playBackgroundMusicAuto();
    } else {
        GameUtils::checkToRestoreSoundBackground();
    }
}

// The answers come in this order, and the log-in bonus needs the rating's before its own.
void sendEntryRequests() {
    MessageSender::requestUserProfile("lobby", s_versionCode);
    // Asked only on the way back from a table and while the popup is enabled, so
    // _backFromGameScene has to be set before the lobby is entered.
    if (LobbyScene::_backFromGameScene && UserData::getInstance()->isEnableShowRatingPopup()) {
        MessageSender::requestCheckShowRatingPopup(RatingOccasion::BackInLobby);
    }
    MessageSender::requestVideoAdsMoney();
    MessageSender::requestLogInBonus();
    MessageSender::requestVideoRewardEnable();
    requestReminders();
}

// Ads are initialised even when offline, but rewarded ones are fetched only with a connection.
// Without one the user gets an alert, on each entry to the lobby.
void prepareAds() {
    AdsManager::getInstance()->initAds();
    if (CallToOtherLanguage* host = CallToOtherLanguage::getInstance(); host->checkInternet()) {
        AdsManager::getInstance()->fetchRewardedAds();
    } else {
        host->showAlert(text(TextId::NoInternet));
    }
}

void thankForReview(engine::Node* scene) {
    RatingPopupThank* thanks = BoardManager::getInstance()->createRatingThankPopup();
    thanks->setType(RatingPopupThank::Type::HighRating);
    thanks->attach(scene);
}

}  // namespace

struct LobbyScene::AnswerRoute {
    MessageID id;
    void (LobbyScene::*handler)(const JsonValue&);
};

// Both the subscription in init and the lookup in onServerResponse read this table, so a new
// answer needs just one more row. Keep the ids unique: the lookup stops at the first match, and a
// second row with the same id would never be reached. The table is built once, on the first call.
const std::vector<LobbyScene::AnswerRoute>& LobbyScene::answerRoutes() {
    using enum MessageID;
    static const std::vector<AnswerRoute> routes{
        {UserProfileAnswer, &LobbyScene::onProfileInit},
        {UserDataAnswer, &LobbyScene::onUserData},
        {UnlockCityAnswer, &LobbyScene::onUnlockCity},
        {UnlockTableAnswer, &LobbyScene::onUnlockTable},
        {ChangeNameAnswer, &LobbyScene::onChangeUserName},
        {ChangeProfilePictureAnswer, &LobbyScene::onChangeUserAvatar},
        {OpenTicketAnswer, &LobbyScene::onTicket},
        {FlightNowAnswer, &LobbyScene::onJoinGame},
        {BonusMoneyWatchVideoAnswer, &LobbyScene::onGoldBonus},
        {GoldBonusAnswer, &LobbyScene::onSaviorGoldBonus},
        {ShowGoldBonusPopupAnswer, &LobbyScene::onSaviorGoldBonusPopup},
        {VideoAdsMoneyAnswer, &LobbyScene::onVideoAdsMoney},
        {LogInBonusAnswer, &LobbyScene::onLogInBonus},
        {HourlyBonusAnswer, &LobbyScene::onHourlyBonusData},
        {CheckShowRatingPopupAnswer, &LobbyScene::onCheckRatingPopup},
        {VideoRewardEnableAnswer, &LobbyScene::onVideoRewardEnable},
        {VideoRewardInfoAnswer, &LobbyScene::onVideoRewardInfo},
        {CheckSuggestUpdateAnswer, &LobbyScene::onSuggestUpdate},
        {MailboxAnswer, &LobbyScene::onMailbox},
        {ClaimMailboxRewardAnswer, &LobbyScene::onClaimMailboxReward},
        {LocalNotificationDataAnswer, &LobbyScene::onGetLocalNotificationData},
    };
    return routes;
}

engine::Scene* LobbyScene::createScene() {
    return wrapInScene(engine::create<LobbyScene>());
}

// Covers a scene that was initialised but never entered: onExit does not run for it, yet init has
// already registered its handlers.
LobbyScene::~LobbyScene() {
    stopListening();
}

bool LobbyScene::init() {
    if (!InterfaceScene::init()) {
        return false;
    }
    // The handlers work on widgets that do not exist until buildLayout has run. This order holds
    // because the requests go out later, from onEnter.
    for (const AnswerRoute& route : answerRoutes()) {
        MessageHandler::getInstance()->registerHandleMessage(
            this, route.id, std::bind_front(&LobbyScene::onServerResponse, this));
    }
    buildLayout();
    return true;
}

void LobbyScene::onEnter() {
    InterfaceScene::onEnter();
    using enum NotificationID;
    for (const NotificationID id : {LanguageChanged, MoneyChanged, GameServiceSignedIn, GameServiceSignedOut,
                                    InterstitialClosed, ShowRatingPopup, AppReviewCompleted}) {
        NotificationManager::getInstance()->registerNotificationWithData(
            this, id, std::bind_front(&LobbyScene::onNotify, this));
    }
    restartMusic();
    // Read again on each entry, so a changed remote value takes effect at the next visit.
    s_showInterstitial =
        RemoteConfig::getInteger("function_ads_show_ingame_frequency", kMatchesPerInterstitial);
    sendEntryRequests();
    prepareAds();
}

void LobbyScene::onExit() {
    InterfaceScene::onExit();
    stopListening();
}

// Runs from onExit and again from the destructor, so it has to bear being repeated. Either manager
// may be absent by then, hence the null checks.
void LobbyScene::stopListening() {
    if (MessageHandler* messages = MessageHandler::existingInstance()) {
        messages->unregisterHandleMessage(this);
    }
    if (NotificationManager* bus = NotificationManager::existingInstance()) {
        bus->unregisterNotification(this);
    }
}

void LobbyScene::onServerResponse(MessageID id, const JsonDocument& answer) {
    const auto& routes = answerRoutes();
    // Linear search by id; an answer without a row is dropped silently. The handler gets the
    // document by reference, so whatever must outlast the call has to be kept by the scene, as
    // _mailboxText is.
    if (const auto route = std::ranges::find(routes, id, &AnswerRoute::id); route != routes.end()) {
        (this->*route->handler)(answer);
    }
}

// A case here is reached only if onEnter also registers its id.
void LobbyScene::onNotify(void* /*sender*/, NotificationID id, const Value& value) {
    switch (id) {
        case NotificationID::MoneyChanged: onMoneyChanged(); break;
        case NotificationID::LanguageChanged:
            changeLanguage(static_cast<Language>(value["language_type"].asInt()));
            break;
        case NotificationID::InterstitialClosed:
            // Interstitials are shown at other placements too; only the one tied to leaving the
            // game leads on to the exit question.
            if (value["name_function"].asString() == AdPlacement::kExitGame) {
                confirmExit();
            }
            break;
        case NotificationID::GameServiceSignedOut: engine::settings().setBool("pgsignout", true); break;
        case NotificationID::ShowRatingPopup:
            GameUtils::showRatingPopup(this, value["state"].asInt(), value["condition"].asString());
            break;
        case NotificationID::AppReviewCompleted: thankForReview(this); break;
        default: break;
    }
}

}  // namespace quav
