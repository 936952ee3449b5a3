// Plays the music and the effects and vibrates the device, as far as the player's three switches allow.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace zestora {

class AudioController : public Component, public Singleton<AudioController> {
public:
    // An empty name plays nothing. The result can be given to Audio::Stop.
    unsigned PlaySfx(std::string_view clip, float volume = 1);
    // The clip is remembered while music is off.
    void PlayMusic(std::string clip, bool isLoop = true);
    void PauseMusic();
    void UnPauseMusic();
    void Vibrate();

    bool Music() const;
    void SetMusic(bool on);
    bool SFX() const;
    void SetSFX(bool on);
    bool Vibration() const;
    void SetVibration(bool on);

private:
    void RestartMusic();

    std::string musicClip;
    bool musicLoops = true;
};

inline unsigned PlaySfx(std::string_view clip, float volume = 1) {
    return AudioController::Instance().PlaySfx(clip, volume);
}

}  // namespace zestora
