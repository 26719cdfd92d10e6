#pragma once

#include <string>

namespace engine {

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

/// Sound effects and one track of music, by asset name. This class itself is silence, which is what the
/// game gets without a sound device; a subclass makes it heard. Volumes and gains run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& /*file*/) {}
    virtual void unloadEffect(const std::string& /*file*/) {}
    virtual SoundId playEffect(const std::string& /*file*/, bool /*loop*/, float /*gain*/) {
        return kNoSound;
    }
    virtual void pauseEffect(SoundId) {}
    virtual void resumeEffect(SoundId) {}
    virtual void stopEffect(SoundId) {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    virtual void stopAllEffects() {}
    virtual float effectsVolume() const { return 0; }
    virtual void setEffectsVolume(float) {}

    virtual void preloadMusic(const std::string& /*file*/) {}
    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void rewindMusic() {}
    virtual void stopMusic() {}
    virtual bool isMusicPlaying() const { return false; }
    virtual float musicVolume() const { return 0; }
    virtual void setMusicVolume(float) {}

    /// Lets go of the device, which costs time even when silent, and takes it again. In between nothing can
    /// be played; the music keeps its place.
    virtual void suspend() {}
    virtual void wake() {}

    /// Shakes the device, where there is something to shake.
    virtual void vibrate(float /*seconds*/) {}
};

Audio& audio();

}  // namespace engine
