/*
 * Opens, restarts and closes a game around the headless engine, and collects what its server
 * sends. Opening resets the static state, adds the data folders and registers onAnswer for a fixed
 * set of message ids; closing destroys the singletons and resets the statics again. Each answer
 * goes either to the listener or into one list, which takeAnswers and receive both empty.
 */
#include "support/game/HeadlessGame.h"

#include <filesystem>
#include <utility>

#include "app/Instance.h"
#include "bridge/CallToOtherLanguage.h"
#include "channel/AdapterClientServer.h"
#include "channel/MessageHandler.h"
#include "common/Globals.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/storage/Files.h"
#include "lobby/LobbyScene.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/SvrBotHelper.h"
#include "server/profile/SvrLog.h"
#include "server/profile/SvrUserProfile.h"
#include "server/services/SvrMailbox.h"
#include "server/services/SvrRating.h"

namespace quav::test {
namespace {

// Only these ids reach onAnswer. An id that is not listed is neither recorded nor passed to the
// listener, and receive returns a null document for it.
constexpr MessageID kAnswerIds[] = {
    MessageID::ListBot,
    MessageID::UserProfileAnswer,
    MessageID::OpenTicketAnswer,
    MessageID::FlightNowAnswer,
    MessageID::UnlockCityAnswer,
    MessageID::UnlockTableAnswer,
    MessageID::UserDataAnswer,
    MessageID::ChangeNameAnswer,
    MessageID::ChangeProfilePictureAnswer,
    MessageID::BonusMoneyWatchVideoAnswer,
    MessageID::GoldBonusAnswer,
    MessageID::ShowGoldBonusPopupAnswer,
    MessageID::VideoAdsMoneyAnswer,
    MessageID::LogInBonusAnswer,
    MessageID::LoadSavedMatchAnswer,
    MessageID::HourlyBonusAnswer,
    MessageID::CheatCardsAnswer,
    MessageID::CheckShowRatingPopupAnswer,
    MessageID::RatingSubmitAnswer,
    MessageID::CheckSuggestUpdateAnswer,
    MessageID::MailboxAnswer,
    MessageID::ClaimMailboxRewardAnswer,
    MessageID::VideoRewardEnableAnswer,
    MessageID::VideoRewardInfoAnswer,
    MessageID::VideoRewardClaimAnswer,
    MessageID::VideoRewardSkipAnswer,
    MessageID::LocalNotificationDataAnswer,
    MessageID::MatchInfo,
    MessageID::QuitInGameAnswer,
    MessageID::PlayerHandCard,
    MessageID::BotHandCard,
    MessageID::BeginTurn,
    MessageID::TurnStepGetCard,
    MessageID::GetCardAnswer,
    MessageID::TurnStepThrowCard,
    MessageID::ThrowCardAnswer,
    MessageID::TurnStepShowCard,
    MessageID::ShowCardAnswer,
    MessageID::TurnStepGiveCard,
    MessageID::GiveCardAnswer,
    MessageID::EndMatch,
    MessageID::JackpotRoundInfo,
    MessageID::GiveJackpot,
    MessageID::RoundJackpot,
    MessageID::ClaimJackpot,
    MessageID::CheckJackpotMoney,
};

// What outlives the teardown in a real process.
void resetStatics() {
    resetGlobals();
    LobbyScene::_backFromGameScene = false;
    ServerOffline::resetCounters();
    SvrBotHelper::unload();
    SvrLog::reset();
    SvrMailbox::reset();
    SvrRating::reset();
}

}  // namespace

HeadlessGame::HeadlessGame(const engine::testing::HeadlessOptions& options)
    : HeadlessEngine(options),
      _assetFolder(options.assetFolder.empty() ? engine::Files::bundledAssetFolder() : options.assetFolder) {
    // Needs _assetFolder and _replacedData, so it runs in the body, once the members exist.
    open();
}

HeadlessGame::~HeadlessGame() {
    close();
}

void HeadlessGame::startServer() {
    // Remembered so that restart brings the server up again; a game that never started one
    // restarts without it.
    _serverStarted = true;
    UserData::getInstance();
    s_versionCode = CallToOtherLanguage::getInstance()->getVersionCode();
    AdapterClientServer::getInstance();
    ServerOffline::getInstance()->resetUserData();
    TextManager::getInstance()->loadData("localize.json");
}

void HeadlessGame::restart() {
    // The order matters: the singletons go before the engine restarts, and the handlers are
    // registered on the new run. Unread answers are dropped, while the listener and the replaced
    // data files carry over.
    close();
    HeadlessEngine::restart();
    open();
    if (_serverStarted) {
        startServer();
    }
}

void HeadlessGame::replaceDataFile(const std::string& name, const std::string& text) {
    // The name is relative to the data folders, such as "localize.json", and the file outlasts a
    // restart because its folder belongs to this object.
    engine::writeFile(_replacedData.path() + "/" + name, text);
}

void HeadlessGame::setBalance(double money) {
    // setMoney takes a change, not a total: with 300 stored and 1000 wanted, it is given 700.
    SvrUserProfile::setMoney("", money - SvrUserProfile::getMoney());
}

std::vector<Answer> HeadlessGame::takeAnswers() {
    return std::exchange(_answers, {});
}

// Looks through answers still waiting from before as well as those of this frame, and discards the
// ones it does not return. With a listener set nothing is recorded, so the result is null.
JsonDocument HeadlessGame::receive(MessageID id) {
    step();
    JsonDocument last;
    for (Answer& answer : takeAnswers()) {
        if (answer.id == id) {
            last = std::move(answer.message);
        }
    }
    return last;
}

void HeadlessGame::open() {
    resetStatics();
    // Comes ahead of the bundled folders so that a replaced file is found first. The path is made
    // relative to the asset folder, as the two names below are.
    engine::files().addSearchPath(std::filesystem::relative(_replacedData.path(), _assetFolder));
    engine::files().addSearchPath("cstd");
    engine::files().addSearchPath("data");
    for (const MessageID id : kAnswerIds) {
        MessageHandler::getInstance()->registerHandleMessage(this, id,
                                                             std::bind_front(&HeadlessGame::onAnswer, this));
    }
}

void HeadlessGame::close() {
    Instance::destroyInstance();
    resetStatics();
    _answers.clear();
}

void HeadlessGame::onAnswer(MessageID id, const JsonDocument& message) {
    if (_listener) {
        _listener(id, message);
    } else {
        // The message is only lent for the call, so the record keeps its own copy.
        _answers.push_back({id, JsonHelper::copyDocument(message)});
    }
}

}  // namespace quav::test
