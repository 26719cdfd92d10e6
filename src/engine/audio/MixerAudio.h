#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include <SDL_mixer.h>

#include "engine/audio/Audio.h"

namespace engine {

/// Sound through SDL2_mixer. Without a sound device it stays silent, and a file that is missing or broken is
/// reported and skipped. One at a time.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    bool hasDevice() const { return _open; }

    void preloadEffect(const std::string& file) override { effect(file); }
    void unloadEffect(const std::string& file) override { _effects.erase(file); }
    SoundId playEffect(const std::string& file, bool loop, float gain) override;
    void pauseEffect(SoundId id) override;
    void resumeEffect(SoundId id) override;
    void stopEffect(SoundId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    float effectsVolume() const override { return _effectsVolume; }
    void setEffectsVolume(float volume) override;

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    float musicVolume() const override { return _musicVolume; }
    void setMusicVolume(float volume) override;

    void suspend() override;
    void wake() override;

private:
    static constexpr int kChannels = 32;

    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    /// What a channel played last.
    struct Voice {
        SoundId id = kNoSound;
        float gain = 1;
    };

    /// Where the music was when the device was let go.
    struct Bookmark {
        double seconds = 0;
        bool paused = false;
    };

    void openDevice();
    void closeDevice();
    Mix_Chunk* effect(const std::string& file);
    /// The channels of that sound, or of all sounds.
    template <class Operation>
    void forChannels(std::optional<SoundId> id, Operation operation);
    void applyVolume(int channel);
    void startMusic(Bookmark from);

    bool _open = false;
    bool _suspended = false;
    /// Null for a file that failed, so that it is not read again.
    std::map<std::string, Chunk> _effects;
    std::array<Voice, kChannels> _voices;
    SoundId _lastId = 0;
    float _effectsVolume = 1;

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, Mix_FreeMusic};
    std::string _musicFile;
    bool _musicLoops = false;
    float _musicVolume = 1;
    std::optional<Bookmark> _bookmark;
};

}  // namespace engine
