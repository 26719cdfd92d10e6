/*
 * Maps game events to effect files and keeps background music going from a short list of tracks.
 * Effects are looked up in the table and played only while the user's setting allows them. The
 * rotation is driven by a repeating timer that checks whether the music has fallen silent and, if
 * so, draws another track. init fills both tables, so it must run before anything is played or
 * preloaded from them.
 */
#include "common/SoundManager.h"

#include "common/RandomNumbers.h"
#include "common/UserData.h"

namespace quav {
namespace {

constexpr const char* kRotationTimer = "rotation";
// Serves both as the timer's interval and as the time added at each check, so the two stay in
// step.
constexpr float kRotationCheckSeconds = 1;
// A track gets this long to be heard playing, so one that cannot play is not retried every second.
constexpr float kShortestTrackSeconds = 10;

}  // namespace

// The sounds are played by engine::audio(), not by this node, so they are stopped explicitly.
SoundManager::~SoundManager() {
    stopAllEffects();
    stopBackgroundMusic();
}

bool SoundManager::init() {
    keepActiveOffStage();
    initMaps();
    return true;
}

void SoundManager::initMaps() {
    _effectFiles = {
        {SoundEvent::ButtonClick, "sound/effect/button_click2.mp3"},
        {SoundEvent::DealCard, "sound/effect/vorl/quav_deal_card.mp3"},
        {SoundEvent::TakeOff, "sound/effect/quav_take_off.mp3"},
        {SoundEvent::BonusRate, "sound/effect/quav_higher_point_1_comp.mp3"},
        {SoundEvent::CardTouch, "sound/effect/button_click2.mp3"},
        {SoundEvent::BeginTurn, "sound/effect/quav_turn.mp3"},
        {SoundEvent::ThrowCard, "sound/effect/vorl/quav_draw_card.mp3"},
        {SoundEvent::DrawCard, "sound/effect/vorl/quav_draw_card.mp3"},
        {SoundEvent::TakeCard, "sound/effect/vorl/quav_vq_take_card.mp3"},
        {SoundEvent::GiveCard, "sound/effect/vorl/quav_give_card.mp3"},
        {SoundEvent::ShowMelds, "sound/effect/vorl/quav_drop_card.mp3"},
        {SoundEvent::HighlightMeld, "sound/effect/vorl/quav_qorn_card.mp3"},
        {SoundEvent::ScoreBox, "sound/effect/quav_score_box.mp3"},
        {SoundEvent::InstantWin, "sound/effect/vorl/quav_vq_u.mp3"},
        {SoundEvent::UserFirst, "sound/effect/win_comp.mp3"},
        {SoundEvent::UserNoMeld1, "sound/effect/vorl/quav_fold.mp3"},
        {SoundEvent::UserNoMeld2, "sound/effect/vorl/quav_fold.mp3"},
        {SoundEvent::MoneyTransfer, "sound/effect/vorl/quav_score.mp3"},
        {SoundEvent::BonusWin, "sound/effect/vorl/quav_bonus_win.mp3"},
        {SoundEvent::TextReturn, "sound/effect/vorl/quav_fight.mp3"},
        {SoundEvent::LotteryOpen, "sound/effect/win_comp.mp3"},
        {SoundEvent::DailyBonusShow, "sound/effect/quav_score.mp3"},
        {SoundEvent::RewardShow, "sound/effect/quav_score.mp3"},
        {SoundEvent::GoldReceived, "sound/effect/quav_score_box.mp3"},
        {SoundEvent::UnlockTable, "sound/effect/quav_score.mp3"},
        {SoundEvent::GiveJackpotMoney, "sound/effect/quav_score_box.mp3"},
        {SoundEvent::WinConsecutive, "sound/effect/quav_open_tier.mp3"},
        {SoundEvent::JackpotStreak, "sound/effect/straight.mp3"},
        {SoundEvent::JackpotRoundEnd, "sound/effect/flush.mp3"},
        {SoundEvent::JackpotRoundEndShout, "sound/effect/vorl/quav_drux_chatheo4.mp3"},
        {SoundEvent::StartRound, "sound/effect/vorl/quav_ready.mp3"},
        {SoundEvent::MatchEnd, "sound/effect/vorl/quav_score.mp3"},
        {SoundEvent::ClaimJackpot, "sound/effect/quav_score_box.mp3"},
    };
    _tracks = {
        "sound/background/lumtrack-jazzcomedy.mp3",
        "sound/background/lumtrack-retrosoul.mp3",
        "sound/background/lumtrack-theelevatorquavanova.mp3",
    };
}

engine::SoundId SoundManager::playSoundEffect(SoundEvent event, bool loop, float gain) {
    SoundManager& manager = *getInstance();
    const auto file = manager._effectFiles.find(event);
    // The setting is read at each call, so a change counts from the next effect on. An event
    // missing from the table also gives kNoSound.
    if (!UserData::getInstance()->getSoundEffect() || file == manager._effectFiles.end()) {
        return engine::kNoSound;
    }
    return manager.playEffect(file->second, loop, gain);
}

void SoundManager::playSoundEffectRandom(const std::vector<SoundEvent>& events) {
    if (!events.empty()) {
        // The last index is size - 1, which the check above keeps from being -1. An event listed
        // twice is drawn twice as often.
        playSoundEffect(events[GameUtils::randomIntInRange(0, static_cast<int>(events.size()) - 1)]);
    }
}

void SoundManager::playBackgroundMusicAuto() {
    // Adding the full minimum makes the first track start now instead of after ten checks. Music
    // that is already playing is left to finish.
    updateRotation(kShortestTrackSeconds);
    scheduleEvery(kRotationTimer, kRotationCheckSeconds, [this] { updateRotation(kRotationCheckSeconds); });
}

void SoundManager::stopBackgroundMusicAuto() {
    // With the timer still running, a later check would find silence and start a new track.
    unschedule(kRotationTimer);
    stopBackgroundMusic();
}

// Called with the time since the last check. After a start the count is 0, so the checks at 1 to 9
// seconds return early; from 10 on, the first check that finds no music playing starts the next
// track.
void SoundManager::updateRotation(float seconds) {
    _secondsSinceTrackStart += seconds;
    if (_secondsSinceTrackStart < kShortestTrackSeconds || isPlayingBackgroundMusic()) {
        return;
    }
    _lastTrack = drawNextTrack();
    stopBackgroundMusic();
    // Played without looping whatever _loopBG says, because a looping track would never fall
    // silent and the rotation would stay on it.
    engine::audio().playMusic(_tracks[_lastTrack], false);
    _secondsSinceTrackStart = 0;
}

// Draws again until the track differs from the last one. _lastTrack starts at -1, which equals no
// index, so the first draw always stands. A single track is accepted as a repeat, since the loop
// could not end otherwise. The list must not be empty; initMaps puts three tracks in it.
int SoundManager::drawNextTrack() const {
    const int count = static_cast<int>(_tracks.size());
    int track = 0;
    do {
        track = GameUtils::randomIntInRange(0, count - 1);
    } while (count > 1 && track == _lastTrack);
    return track;
}

}  // namespace quav
