/*
 * Answers the events of the program's life. Launching prepares the file search paths, device info,
 * frame rate and design height and then opens the splash scene. Going to the background schedules
 * a local notification and pauses the game, and coming back withdraws the notification and resumes
 * it.
 */
#include "app/QuavApplication.h"

#include "app/Instance.h"
#include "bridge/CallToOtherLanguage.h"
#include "bridge/RemoteConfig.h"
#include "common/Globals.h"
#include "common/SceneManager.h"
#include "common/UserData.h"
#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "ui/base/Interruptions.h"

namespace quav {
namespace {

constexpr double kFramesPerSecond = 60;

}  // namespace

QuavApplication::~QuavApplication() {
    // A host that cannot open its window never gets as far as an engine.
    if (engine::Engine::exists()) {
        Instance::destroyInstance();
    }
}

engine::GraphicsAttributes QuavApplication::graphicsAttributes() const {
    return {.depthBits = 24, .stencilBits = 8};
}

bool QuavApplication::launch() {
    engine::files().addSearchPath("cstd");
    engine::files().addSearchPath("data");
    UserData::getInstance()->obtainDeviceInfo();

    const engine::Size frame = engine::stage().frameSize();
    s_resolution_ratio = frame.width / frame.height;
    // The constant is a double, so this is about 0.0167 seconds; with integers the division would
    // give 0.
    engine::Engine::current().setFrameInterval(1 / kFramesPerSecond);
    engine::stage().setDesignHeight(kDesignHeight);

    // Opened last, so that the splash scene is built with the paths and the screen's measures
    // already in place.
    SceneManager::getInstance()->openScene(SceneID::Splash);
    return true;
}

void QuavApplication::enterBackground() {
    CallToOtherLanguage::getInstance()->scheduleLocalNotification(s_localNotficationData);
    GameUtils::pauseGame();
}

void QuavApplication::enterForeground() {
    CallToOtherLanguage* host = CallToOtherLanguage::getInstance();
    // The setting governs only the cleaning; the cancelling below happens on each return.
    if (RemoteConfig::getBoolean("function_local_notification_clean_current", true)) {
        host->cleanAllLocalNotification();
    }
    host->cancelAllLocalNotification();
    GameUtils::resumeGame();
}

}  // namespace quav
