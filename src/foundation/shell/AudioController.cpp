/*
 * Puts the player's stored switches between the game and the audio engine. The switches are read
 * from the preferences at each use, so no copy here can go stale; only the current clip and its
 * loop flag are kept, which lets music start again when it is switched back on.
 */
#include "foundation/shell/AudioController.h"

#include "engine/audio/Audio.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace zestora {

namespace {

constexpr const char* kMusicKey = "music_audio";
constexpr const char* kSfxKey = "sfx_audio";
constexpr const char* kVibrationKey = "vibrations";

// A switch that was never stored counts as on.
bool IsOn(const char* key) { return Preferences::Instance().GetInt(key, 1) == 1; }

}  // namespace

unsigned AudioController::PlaySfx(std::string_view clip, float volume) {
    return !clip.empty() && SFX() ? Audio::Play(clip, volume) : 0;
}

void AudioController::PlayMusic(std::string clip, bool isLoop) {
    musicClip = std::move(clip);
    musicLoops = isLoop;
    RestartMusic();
}

// Also the way to silence: with music off or no clip set, it stops what is playing.
void AudioController::RestartMusic() {
    if (Music() && !musicClip.empty()) {
        Audio::PlayMusic(musicClip, musicLoops);
    } else {
        Audio::StopMusic();
    }
}

void AudioController::PauseMusic() { Audio::PauseMusic(); }

void AudioController::UnPauseMusic() { Audio::ResumeMusic(); }

void AudioController::Vibrate() {
    if (Vibration()) Device::Instance().Vibrate();
}

bool AudioController::Music() const { return IsOn(kMusicKey); }

void AudioController::SetMusic(bool on) {
    if (on == Music()) return;
    // Stored first, because RestartMusic reads the switch back through Music().
    Preferences::Instance().SetInt(kMusicKey, on);
    RestartMusic();
}

bool AudioController::SFX() const { return IsOn(kSfxKey); }

void AudioController::SetSFX(bool on) { Preferences::Instance().SetInt(kSfxKey, on); }

bool AudioController::Vibration() const { return IsOn(kVibrationKey); }

void AudioController::SetVibration(bool on) { Preferences::Instance().SetInt(kVibrationKey, on); }

}  // namespace zestora
