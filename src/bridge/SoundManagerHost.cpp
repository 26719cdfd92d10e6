/*
 * Answers whether music is active by negating the host's willPlayBackgroundMusic; no answer counts
 * as active.
 */
#include "bridge/CallToOtherLanguage.h"
#include "common/SoundManager.h"

namespace quav {

bool SoundManager::isMusicActive() const {
    return !CallToOtherLanguage::getInstance()->willPlayBackgroundMusic();
}

}  // namespace quav
