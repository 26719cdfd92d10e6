/*
 * Puts a game-level layer over engine::audio(): effects chosen by event, a music rotation, and
 * plain forwarding calls for everything else. The static calls fetch the instance themselves or
 * need none, so screens can use them directly. The members hold the event table, the track list
 * and the rotation's progress; volumes and playing sounds are kept by the engine.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/NodeSingleton.h"
#include "common/SoundEvent.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace quav {

/// The one place that plays sound: effects by event, and a rotation of the music tracks.
class SoundManager : public engine::Node, public NodeSingleton<SoundManager> {
public:
    ~SoundManager() override;
    bool init() override;

    /// engine::kNoSound while the user has switched effects off.
    static engine::SoundId playSoundEffect(SoundEvent event, bool loop = false, float gain = 1);
    // Plays one of the events, or nothing for an empty list.
    static void playSoundEffectRandom(const std::vector<SoundEvent>& events);
    static void stopSoundEffect(engine::SoundId id) { engine::audio().stopEffect(id); }

    /// Plays one track after another, at random but never the same twice in a row.
    void playBackgroundMusicAuto();
    // Ends the rotation and also stops music that was started by playBackgroundMusic.
    void stopBackgroundMusicAuto();
    /// True while the host wants the music left off, as when another app is playing.
    bool isMusicActive() const;

    // ResourcesManager goes through this table to declare the files for preloading. The reference
    // is to the member, so it must not outlive the manager.
    const std::map<SoundEvent, std::string>& getMaps() const { return _effectFiles; }

    bool getLoopBG() const { return _loopBG; }
    // Counts from the next playBackgroundMusic on; music already playing and the rotation are not
    // affected.
    void setLoopBG(bool loop) { _loopBG = loop; }
    void preloadBackgroundMusic(const std::string& file) { engine::audio().preloadMusic(file); }
    // Does not end a running rotation, which goes on with a track of its own once this file has
    // finished.
    void playBackgroundMusic(const std::string& file) { engine::audio().playMusic(file, _loopBG); }
    void stopBackgroundMusic() { engine::audio().stopMusic(); }
    void pauseBackgroundMusic() { engine::audio().pauseMusic(); }
    void resumeBackgroundMusic() { engine::audio().resumeMusic(); }
    void rewindBackgroundMusic() { engine::audio().rewindMusic(); }
    bool isPlayingBackgroundMusic() const { return engine::audio().isMusicPlaying(); }
    float getBackgroundMusicVolume() const { return engine::audio().musicVolume(); }
    void setBackgroundMusicVolume(float volume) { engine::audio().setMusicVolume(volume); }

    void preloadEffect(const std::string& file) { engine::audio().preloadEffect(file); }
    void unloadEffect(const std::string& file) { engine::audio().unloadEffect(file); }
    // Plays without asking for the user's setting, unlike playSoundEffect.
    engine::SoundId playEffect(const std::string& file, bool loop = false, float gain = 1) {
        return engine::audio().playEffect(file, loop, gain);
    }
    void pauseEffect(engine::SoundId id) { engine::audio().pauseEffect(id); }
    void pauseAllEffects() { engine::audio().pauseAllEffects(); }
    void resumeEffect(engine::SoundId id) { engine::audio().resumeEffect(id); }
    void resumeAllEffects() { engine::audio().resumeAllEffects(); }
    void stopEffect(engine::SoundId id) { engine::audio().stopEffect(id); }
    void stopAllEffects() { engine::audio().stopAllEffects(); }
    float getEffectsVolume() const { return engine::audio().effectsVolume(); }
    void setEffectsVolume(float volume) { engine::audio().setEffectsVolume(volume); }

private:
    void initMaps();
    void updateRotation(float seconds);
    int drawNextTrack() const;

    std::map<SoundEvent, std::string> _effectFiles;
    std::vector<std::string> _tracks;
    // A sum of check intervals, not a clock. It goes back to 0 when the rotation starts a track.
    float _secondsSinceTrackStart = 0;
    // Index into _tracks, or -1 before the first draw.
    int _lastTrack = -1;
    bool _loopBG = false;
};

}  // namespace quav
