// Which message and which notification goes where.

#include <algorithm>
#include <functional>

#include "bridge/AdsManager.h"
#include "cards/GPVorlControlCardLayer.h"
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/NotificationManager.h"
#include "common/TextManager.h"
#include "engine/action/Actions.h"
#include "popups/RatingPopupThank.h"
#include "popups/StandardPopups.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "ui/base/BoardManager.h"

namespace quav {

// Connects the scene to server messages and to notifications from the rest of the program. One
// static table pairs message ids with handlers: onEnter registers every id in it, and
// onServerResponse looks up the same table, so a new message needs just one new entry.
// Notifications work differently: their ids are listed in onEnter and handled in the switch of
// onNotify, and the two must be kept in step. onExit ends both kinds of registration.
struct GPVorlScene::Route {
    MessageID id;
    std::function<void(GPVorlScene&, const JsonDocument&)> handler;
};

// The table is built on the first call and shared by every instance of the scene. That is why
// handlers receive the scene as an argument and no entry may capture one.
const std::vector<GPVorlScene::Route>& GPVorlScene::routes() {
    using enum MessageID;
    using Scene = GPVorlScene;
    // Makes a handler with a fixed status, so that three messages can share handleTurn:
    // TurnStepThrowCard, for instance, ends in handleTurn(VorlMatchStatus::Throw, message).
    const auto step = [](VorlMatchStatus status) {
        return [status](Scene& scene, const JsonDocument& message) { scene.handleTurn(status, message); };
    };
    // Forwards a message to a method of the interface layer. The layer is read from the scene when
    // the message comes, not when the table is built.
    const auto toHud = [](void (GPVorlInterfaceLayer::*handler)(const JsonValue&)) {
        return [handler](Scene& scene, const JsonDocument& message) { (scene._hud->*handler)(message); };
    };
    static const std::vector<Route> kRoutes{
        {ListBot, &Scene::handleBotJoin},
        {MatchInfo, &Scene::handleVorlCommandMatchInfoResponse},
        {PlayerHandCard, &Scene::handlePlayerHandCard},
        {BotHandCard, &Scene::handleBotHandCard},

        {BeginTurn, &Scene::handleBeginTurn},
        {TurnStepGetCard, &Scene::handlePlayerTurnStepGetCardDemandServer},
        {GetCardAnswer, &Scene::handlePlayerTurnStepGetCard},
        {TurnStepThrowCard, step(VorlMatchStatus::Throw)},
        {ThrowCardAnswer, &Scene::handlePlayerThrowCard},
        {TurnStepShowCard, step(VorlMatchStatus::Show)},
        {ShowCardAnswer, &Scene::handlePlayerShowCard},
        {TurnStepGiveCard, step(VorlMatchStatus::Give)},
        {GiveCardAnswer, &Scene::handlePlayerGiveCard},
        {EndMatch, &Scene::handleEndMatch},

        {JackpotRoundInfo, &Scene::handleResultPoint},
        {GiveJackpot, &Scene::handleGiveJackpot},
        {RoundJackpot, &Scene::handleRoundJackpot},
        {ClaimJackpot, &Scene::handleClaimJackpot},
        {CheckJackpotMoney, &Scene::handleCheckJackpotMoney},

        {OpenTicketAnswer, &Scene::handleTicker},
        {FlightNowAnswer, &Scene::handleRejoinGame},
        {QuitInGameAnswer, &Scene::handleQuitInGame},

        {UserProfileAnswer, &Scene::handleUserProfile},
        {UserDataAnswer, &Scene::handleUserData},
        {BonusMoneyWatchVideoAnswer, &Scene::handleGoldBonus},
        {GoldBonusAnswer, &Scene::handleSaviorGoldBonus},
        {ShowGoldBonusPopupAnswer, &Scene::handleSaviorGoldBonusPopup},
        {VideoAdsMoneyAnswer, toHud(&GPVorlInterfaceLayer::onVideoAdsMoney)},
        {HourlyBonusAnswer, toHud(&GPVorlInterfaceLayer::onHourlyBonusData)},
        {CheckShowRatingPopupAnswer, &Scene::handleCheckRatingPopup},
        {VideoRewardEnableAnswer, &Scene::handleVideoRewardEnable},
        {VideoRewardInfoAnswer, &Scene::handleVideoRewardInfo},
        {LocalNotificationDataAnswer, &Scene::onGetLocalNotificationData},
    };
    return kRoutes;
}

void GPVorlScene::onEnter() {
    InterfaceScene::onEnter();
    for (const Route& route : routes()) {
        // The callback holds a bare pointer to this scene, so the registration must not outlive
        // it; onExit and leave() take it back.
        MessageHandler::getInstance()->registerHandleMessage(
            this, route.id, std::bind_front(&GPVorlScene::onServerResponse, this));
    }
    using enum NotificationID;
    for (const auto id : {LanguageChanged, InterstitialClosed, ShowRatingPopup, AppReviewCompleted}) {
        NotificationManager::getInstance()->registerNotificationWithData(
            this, id, std::bind_front(&GPVorlScene::onNotify, this));
    }
    // Sent after the registrations, so that an answer finds its route.
    MessageSender::requestVideoAdsMoney();
}

// leave() may already have ended the message registration. The notifications last until here,
// because the closing of the exit ad still has to reach onNotify after the user has left.
void GPVorlScene::onExit() {
    MessageHandler::getInstance()->unregisterHandleMessage(this);
    NotificationManager::getInstance()->unregisterNotification(this);
    InterfaceScene::onExit();
}

void GPVorlScene::onServerResponse(MessageID id, const JsonDocument& message) {
    // An id without a route is ignored. If an id were listed twice, only its first entry would
    // run.
    if (const auto route = std::ranges::find(routes(), id, &Route::id); route != routes().end()) {
        route->handler(*this, message);
    }
}

void GPVorlScene::onNotify(void*, NotificationID id, const Value& value) {
    switch (id) {
        case NotificationID::LanguageChanged: changeLanguage(); break;

        case NotificationID::InterstitialClosed:
            // Both kinds of interstitial report through this one notification, and the placement
            // tells them apart. The exit ad counts only after leave() has set _left; its patience
            // timer may have opened the lobby by then, which openLobby allows for.
            if (const std::string placement = value["name_function"].asString();
                placement == AdPlacement::kEndGame) {
                onEndGameAdReported(value["closed"].asBool());
            } else if (placement == AdPlacement::kExitInGame && _left) {
                openLobby();
            }
            break;

        case NotificationID::ShowRatingPopup:
            // The popup is opened from an action of the scene, which may run after this call has
            // returned, so the value is captured by copy.
            run(engine::call([this, value] {
                GameUtils::showRatingPopup(this, value["state"].asInt(), value["condition"].asString());
            }));
            break;

        // The braces are needed: without them the default label would jump past the initialisation
        // of thanks, which C++ forbids.
        case NotificationID::AppReviewCompleted: {
            RatingPopupThank* thanks = BoardManager::getInstance()->createRatingThankPopup();
            thanks->setType(RatingPopupThank::Type::HighRating);
            thanks->attach(this);
            break;
        }
        default: break;
    }
}

// The language is read from TextManager; the notification serves only as the signal.
void GPVorlScene::changeLanguage() {
    const Language language = TextManager::getInstance()->getLanguageType();
    _hud->changeLanguage(language);
    _cards->changeLanguage(language);
}

}  // namespace quav
