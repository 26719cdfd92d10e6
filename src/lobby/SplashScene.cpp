/*
 * Runs the start of the game as a chain of steps. A check repeated every second waits for the
 * resources and the host, then starts the services once. After a short pause the music is settled
 * and the saved match is requested, and the answer to that request opens the lobby. The message
 * handlers are registered in `init`, before this scene sends its request, and are removed on exit
 * or destruction.
 */
#include "lobby/SplashScene.h"

#include "bridge/AdsManager.h"
#include "bridge/CallToOtherLanguage.h"
#include "bridge/RemoteConfig.h"
#include "cards/VorlCardStore.h"
#include "channel/AdapterClientServer.h"
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/SoundManager.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "server/dispatch/ServerOffline.h"
#include "ui/base/Interruptions.h"
#include "ui/widgets/ClientMoney.h"

namespace quav {
namespace {

constexpr int kRootZOrder = 100;
constexpr const char* kStartupCheck = "updateCheckStartup";
constexpr float kCheckSeconds = 1;
// The host is waited for no longer than this, counted from the first check. If the resources are
// ready by 3 s and the host never is, the checks at 4, 5 and 6 s return and the one at 7 s goes
// ahead. The resources have no such limit.
constexpr double kHostPatienceSeconds = 7;
constexpr float kLingerSeconds = 2;

void startServices() {
    CallToOtherLanguage* host = CallToOtherLanguage::getInstance();
    s_versionCode = host->getVersionCode();
    s_versionName = host->getVersionName();
    s_enableShowAds = RemoteConfig::getBoolean("function_show_ads", true);
    s_enableGameService = RemoteConfig::getBoolean("function_game_service_enable", true);
    s_enableSafeArea = host->hasSafeArea();

    AdapterClientServer::getInstance();
    AdsManager::getInstance();
    ServerOffline::getInstance();
    ServerOffline::resetUserData();
    TextManager::getInstance()->loadData("localize.json");
    VorlCardStore::getInstance()->loadCardDefine("card_define.json");
}

// Gives way to whatever else the device is playing, and remembers to come back.
void restoreMusic() {
    UserData* user = UserData::getInstance();
    if (!user->getSoundBackground()) {
        GameUtils::checkToRestoreSoundBackground();
        return;
    }
    SoundManager* sound = SoundManager::getInstance();
    const bool otherAudio = sound->isMusicActive();
    user->setRestoreSoundBG(otherAudio);
    sound->stopBackgroundMusicAuto();
    if (otherAudio) {
        user->setSoundBackground(false);
    } else {
        sound->playBackgroundMusicAuto();
    }
}

void finishStartup() {
    restoreMusic();
    CallToOtherLanguage* host = CallToOtherLanguage::getInstance();
    if (host->havePlayGameService() &&
        RemoteConfig::getBoolean("function_auto_sign_in_game_service", false)) {
        host->signinPlayGameService();
    }
    // Must stay last, since the answer leads to the lobby and away from this scene.
    MessageSender::requestLoadSavedMatch();
}

}  // namespace

engine::Scene* SplashScene::createScene() {
    return wrapInScene(engine::create<SplashScene>());
}

SplashScene::~SplashScene() {
    // A scene that was initialised but never entered gets no `onExit`, so the destructor
    // unregisters too.
    stopListening();
}

bool SplashScene::init() {
    if (!InterfaceScene::init()) {
        return false;
    }
    for (const MessageID id : {MessageID::LoadSavedMatchAnswer, MessageID::UserDataAnswer}) {
        MessageHandler::getInstance()->registerHandleMessage(
            this, id, std::bind_front(&SplashScene::onServerResponse, this));
    }
    // Passes the nominal interval, so `_elapsedTime` counts checks and not measured time.
    scheduleEvery(kStartupCheck, kCheckSeconds, [this] { updateCheckStartup(kCheckSeconds); });

    engine::Widget* root = engine::loadLayoutNode("ui/SplashScene/SplashScene.csb", "root");
    addChild(root, kRootZOrder);
    root->run(engine::timeline());
    return true;
}

void SplashScene::onExit() {
    stopListening();
    InterfaceScene::onExit();
}

void SplashScene::stopListening() {
    // Asks for an existing handler only, so that tearing down does not create one.
    if (MessageHandler* messages = MessageHandler::existingInstance()) {
        messages->unregisterHandleMessage(this);
    }
}

void SplashScene::updateCheckStartup(float seconds) {
    _elapsedTime += seconds;
    if (!_resourcesReady) {
        return;
    }
    // Past the limit the host is not even asked. Time spent loading resources counts towards it as
    // well.
    if (_elapsedTime < kHostPatienceSeconds && !CallToOtherLanguage::getInstance()->checkStartup()) {
        return;
    }
    startServices();
    run(engine::after(kLingerSeconds, finishStartup));
    // Without this the next check would start the services again.
    unschedule(kStartupCheck);
}

void SplashScene::onServerResponse(MessageID id, const JsonDocument& answer) {
    if (id == MessageID::UserDataAnswer) {
        onUserData(answer);
    } else if (id == MessageID::LoadSavedMatchAnswer) {
        SceneManager::getInstance()->openScene(SceneID::Lobby);
    }
}

void SplashScene::onUserData(const JsonValue& answer) {
    UserData* user = UserData::getInstance();
    user->setLevel(JsonHelper::getInt(answer, "level"));
    user->setLevelExp(JsonHelper::getInt(answer, "level_exp"));
    user->setNextLevelExp(JsonHelper::getInt(answer, "next_exp"));
    // Money goes through `ClientMoney`, on which `DailyBonusPopup` can place a hold, and not
    // straight into `UserData`.
    ClientMoney::take(JsonHelper::getDouble(answer, "money"));
    user->setUserName(JsonHelper::getString(answer, "name"));
    user->setAvatarLink(JsonHelper::getString(answer, "img_path"));
}

}  // namespace quav
