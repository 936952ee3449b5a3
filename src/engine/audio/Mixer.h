// The sound device. When the engine asks for none, or none can be opened, everything here does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Limiter.h"

struct Mix_Chunk;

namespace zestora {

class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool IsOpen() const { return isOpen; }

    void Play(Audio::Voice voice, const std::filesystem::path& file, float volume);
    void Stop(Audio::Voice voice);
    int PlayingEffects() const;

    void PlayMusic(const std::filesystem::path& file, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused);
    bool HasMusicEnded() const;

    // A video's sound, as 16-bit stereo at kSampleRate, takes the place of the one before.
    void PlayTrack(std::vector<std::int16_t> samples);
    void SetTrack(bool paused, bool muted);
    void StopTrack();

    // Holds all sound while the window is minimised.
    void SetSuspended(bool suspended);

private:
    static constexpr int kChannels = 32;

    bool isOpen = false;
    bool isMusicPaused = false;
    Limiter limiter;  // used on the device's thread
    std::array<Audio::Voice, kChannels> voices{};
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects;
    std::shared_ptr<void> music;
    std::vector<std::int16_t> trackSamples;
    std::shared_ptr<Mix_Chunk> track;
};

}  // namespace zestora
