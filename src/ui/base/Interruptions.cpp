/*
 * Pauses and resumes the engine together with the music, and handles two device effects that
 * depend on the user's settings.
 */
#include "ui/base/Interruptions.h"

#include "bridge/CallToOtherLanguage.h"
#include "common/SoundManager.h"
#include "common/UserData.h"
#include "engine/Engine.h"

namespace quav::GameUtils {

void pauseGame() {
    engine::Engine::current().pause();
    SoundManager::getInstance()->pauseBackgroundMusic();
}

void resumeGame() {
    engine::Engine::current().resume();
    SoundManager::getInstance()->resumeBackgroundMusic();
}

void checkToRestoreSoundBackground() {
    UserData* user = UserData::getInstance();
    SoundManager* sound = SoundManager::getInstance();
    // Acts only if a restore was asked for and no music is active; otherwise the request stays
    // pending for a later call.
    if (!user->getRestoreSoundBG() || sound->isMusicActive()) {
        return;
    }
    CallToOtherLanguage::getInstance()->forceToRegisterAudioFocusListenner();
    // Cleared here so that one request restores the music once.
    user->setRestoreSoundBG(false);
    user->setSoundBackground(true);
    // Stops before playing, so the track is started afresh with the setting already on.
    sound->stopBackgroundMusicAuto();
    sound->playBackgroundMusicAuto();
}

void vibration() {
    constexpr float kSeconds = 0.2f;
    if (UserData::getInstance()->getVibration()) {
        engine::audio().vibrate(kSeconds);
    }
}

}  // namespace quav::GameUtils
