/*
 * Plays effects and one music track through SDL_mixer. Effects are loaded once per file and kept,
 * even while the device is closed; each channel has a voice that records the id and gain of its
 * latest sound, and calls by id go through forChannels to find it. Suspending bookmarks the music
 * and closes the device; waking opens it again and starts the music from the bookmark. `_open`
 * guards what needs the device.
 */
#include "engine/audio/MixerAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>

#include "engine/base/MissingAssets.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kForever = -1;
constexpr int kAnyGroup = -1;

int mixerVolume(float volume) {
    // A volume of 0.5 becomes 64 of 128. The clamp matters below zero too, where SDL_mixer would
    // only report the volume and leave it unchanged.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudio::MixerAudio() {
    openDevice();
}

MixerAudio::~MixerAudio() {
    // Members are destroyed after this body, so the chunks are freed here, before Mix_Quit.
    _effects.clear();
    closeDevice();
    Mix_Quit();
}

void MixerAudio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // The format may not change, so that loaded effects suit whichever device is opened later.
    _open = Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples, nullptr, 0) == 0;
    if (_open) {
        Mix_AllocateChannels(kChannels);
    } else {
        // SDL counts how often a subsystem is started, so each successful start needs one quit:
        // here on failure, otherwise in closeDevice.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerAudio::closeDevice() {
    _music.reset();
    // The destructor may come here after suspend has already closed the device; the exchange
    // prevents a second close.
    if (std::exchange(_open, false)) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerAudio::suspend() {
    if (!_open) {
        return;
    }
    // Paused music also counts as playing here, so its place is kept too. This has to precede
    // closeDevice, which drops the track.
    if (_music && Mix_PlayingMusic()) {
        _bookmark = Bookmark{Mix_GetMusicPosition(_music.get()), Mix_PausedMusic() != 0};
    }
    closeDevice();
    _suspended = true;
}

void MixerAudio::wake() {
    if (!std::exchange(_suspended, false)) {
        return;
    }
    openDevice();
    if (const auto bookmark = std::exchange(_bookmark, std::nullopt)) {
        startMusic(*bookmark);
    }
}

Mix_Chunk* MixerAudio::effect(const std::string& file) {
    if (!_open) {
        return nullptr;
    }
    // A failed load stays in the map as null, so later calls neither search for the file nor
    // report it again.
    const auto [entry, isNew] = _effects.try_emplace(file, nullptr, Mix_FreeChunk);
    Chunk& chunk = entry->second;
    if (isNew) {
        const auto path = files().locate(file);
        chunk.reset(path ? Mix_LoadWAV(path->c_str()) : nullptr);
        if (!chunk) {
            reportMissingAsset(file);
        }
    }
    return chunk.get();
}

SoundId MixerAudio::playEffect(const std::string& file, bool loop, float gain) {
    Mix_Chunk* chunk = effect(file);
    // Gives -1 when all channels are taken: the new effect is then dropped and none is cut off.
    const int channel = chunk ? Mix_GroupAvailable(kAnyGroup) : -1;
    if (channel < 0) {
        return kNoSound;
    }
    // applyVolume reads the gain from the voice, so this comes first; the volume is then right
    // from the first sample.
    _voices.at(channel) = {++_lastId, gain};
    applyVolume(channel);
    return Mix_PlayChannel(channel, chunk, loop ? kForever : 0) < 0 ? kNoSound : _lastId;
}

template <class Operation>
void MixerAudio::forChannels(std::optional<SoundId> id, Operation operation) {
    for (int channel = 0; _open && channel < kChannels; ++channel) {
        // Ids count upwards, so once a channel is reused the old id no longer matches, and
        // stopping a finished effect leaves the newer one alone.
        if (!id || _voices.at(channel).id == id) {
            operation(channel);
        }
    }
}

void MixerAudio::applyVolume(int channel) {
    Mix_Volume(channel, mixerVolume(_voices.at(channel).gain * _effectsVolume));
}

void MixerAudio::pauseEffect(SoundId id) {
    forChannels(id, Mix_Pause);
}

void MixerAudio::resumeEffect(SoundId id) {
    forChannels(id, Mix_Resume);
}

void MixerAudio::stopEffect(SoundId id) {
    forChannels(id, Mix_HaltChannel);
}

void MixerAudio::pauseAllEffects() {
    forChannels(std::nullopt, Mix_Pause);
}

void MixerAudio::resumeAllEffects() {
    forChannels(std::nullopt, Mix_Resume);
}

void MixerAudio::stopAllEffects() {
    forChannels(std::nullopt, Mix_HaltChannel);
}

void MixerAudio::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.f, 1.f);
    // Reaches effects already playing, each with its own gain; with the device closed, the stored
    // value waits for the next playEffect.
    forChannels(std::nullopt, [this](int channel) { applyVolume(channel); });
}

void MixerAudio::playMusic(const std::string& file, bool loop) {
    stopMusic();
    _musicFile = file;
    _musicLoops = loop;
    startMusic({});
}

void MixerAudio::startMusic(Bookmark from) {
    _music.reset();
    if (!_open) {
        return;
    }
    const auto path = files().locate(_musicFile);
    _music.reset(path ? Mix_LoadMUS(path->c_str()) : nullptr);
    Mix_VolumeMusic(mixerVolume(_musicVolume));
    if (!_music ||
        Mix_FadeInMusicPos(_music.get(), _musicLoops ? kForever : 1, /*ms=*/0, from.seconds) != 0) {
        _music.reset();
        reportMissingAsset(_musicFile);
    } else if (from.paused) {
        // A track that was paused at suspend is started at its place and paused at once, ready for
        // resumeMusic.
        Mix_PauseMusic();
    }
}

void MixerAudio::pauseMusic() {
    if (_music) {
        Mix_PauseMusic();
    }
}

void MixerAudio::resumeMusic() {
    if (_music) {
        Mix_ResumeMusic();
    }
}

void MixerAudio::rewindMusic() {
    if (_music) {
        Mix_RewindMusic();
    }
}

void MixerAudio::stopMusic() {
    _music.reset();
    // Otherwise wake would bring the stopped track back.
    _bookmark.reset();
}

bool MixerAudio::isMusicPlaying() const {
    return _music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.f, 1.f);
    // Without a track the volume is only stored, and startMusic applies it.
    if (_music) {
        Mix_VolumeMusic(mixerVolume(_musicVolume));
    }
}

}  // namespace engine
