/*
 * Plays effects, music and one raw sample track through SDL_mixer. Channel 0 belongs to the track
 * and the others form the effects group, while music has its own stream. Everything is mixed at
 * reduced volume and then passes through the limiter, which raises the sum again. If no device
 * opens, isOpen stays false and nothing is played.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace zestora {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kTrackChannel = 0;
constexpr int kEffectsGroup = 1;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
// SDL's full volume of 128 divided by 4 gives 32, which the limiter's gain of 4 makes up for.
constexpr int kFullVolume = MIX_MAX_VOLUME / Limiter::kHeadroom;

// SDL calls this on its audio thread. The length comes in bytes, so 4096 bytes are 2048 samples,
// left and right interleaved.
void Limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// On a machine with no sound card ALSA would write a screenful to the terminal; the log gets one line of ours.
void QuietenAlsa() {
    using Handler = decltype(&IgnoreAlsaError);
    // Never closed, so that the handler stays when SDL loads the library.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    // If the library or the symbol is absent, ALSA is left as it was.
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

Mixer::Mixer() {
    if (!Engine::Current().Options().soundDevice) return;
    QuietenAlsa();
    isOpen = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (!isOpen) {
        Log::Info("No sound device, so the game is silent: {}", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Both ends are included. Leaving out channel 0 keeps effects from taking over the track.
    Mix_GroupChannels(kTrackChannel + 1, kChannels - 1, kEffectsGroup);
    Mix_Volume(kAllChannels, kFullVolume);
    Mix_VolumeMusic(kFullVolume);
    Mix_SetPostMix(Limit, &limiter);
}

Mixer::~Mixer() {
    if (!isOpen) return;
    // The hook goes first because it points at the limiter member. Sounds are freed while the
    // mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    music.reset();
    track.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(Audio::Voice voice, const std::filesystem::path& file, float volume) {
    if (!isOpen) return;
    // A file that fails to load keeps its empty entry, so it is neither read nor logged again.
    const auto [effect, isNew] = effects.try_emplace(file);
    if (isNew) {
        // Closed here, because the mixer forgets to when a file is very short.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> in(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose);
        effect->second.reset(Mix_LoadWAV_RW(in.get(), 0), Mix_FreeChunk);
        if (!effect->second) Log::Error("Sound {} cannot be read: {}", file.string(), Mix_GetError());
    }
    if (!effect->second) return;

    int channel = Mix_GroupAvailable(kEffectsGroup);
    // With all effect channels busy, the one that started longest ago is cut off.
    if (channel < 0) channel = Mix_GroupOldest(kEffectsGroup);
    if (channel < 0) return;
    // Overwrites the previous voice, so stopping that old voice later cannot silence the new
    // effect.
    voices[channel] = voice;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * kFullVolume));
    Mix_PlayChannel(channel, effect->second.get(), 0);
}

void Mixer::Stop(Audio::Voice voice) {
    const auto playing = std::ranges::find(voices, voice);
    if (voice != 0 && playing != voices.end()) Mix_HaltChannel(static_cast<int>(playing - voices.begin()));
}

int Mixer::PlayingEffects() const {
    if (!isOpen) return 0;
    int playing = 0;
    for (int channel = kTrackChannel + 1; channel < kChannels; ++channel) playing += Mix_Playing(channel) ? 1 : 0;
    return playing;
}

void Mixer::PlayMusic(const std::filesystem::path& file, bool loop) {
    if (!isOpen) return;
    StopMusic();
    const std::shared_ptr<Mix_Music> loaded(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
    music = loaded;
    // Music counts plays, so 1 means once, whereas a channel counts repeats and takes 0 for once.
    if (!loaded || Mix_PlayMusic(loaded.get(), loop ? kForever : 1) != 0) {
        Log::Error("Music {} cannot be played: {}", file.string(), Mix_GetError());
    }
    SetMusicPaused(false);
}

// Freeing music also halts it if it is playing.
void Mixer::StopMusic() { music.reset(); }

void Mixer::SetMusicPaused(bool paused) {
    // Remembered so that coming back from suspension does not resume music the game had paused.
    isMusicPaused = paused;
    if (isOpen) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Mixer::HasMusicEnded() const { return isOpen && !Mix_PlayingMusic(); }

void Mixer::PlayTrack(std::vector<std::int16_t> samples) {
    StopTrack();
    if (!isOpen || samples.empty()) return;
    // SDL plays straight from this memory without copying it, so the samples must outlive the
    // chunk.
    trackSamples = std::move(samples);
    const auto bytes = static_cast<Uint32>(trackSamples.size() * sizeof(std::int16_t));
    track.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(trackSamples.data()), bytes), Mix_FreeChunk);
    Mix_PlayChannel(kTrackChannel, track.get(), 0);
}

void Mixer::SetTrack(bool paused, bool muted) {
    if (!isOpen) return;
    Mix_Volume(kTrackChannel, muted ? 0 : kFullVolume);
    paused ? Mix_Pause(kTrackChannel) : Mix_Resume(kTrackChannel);
}

void Mixer::StopTrack() {
    // The chunk goes before its samples, because freeing it halts the channel that reads them.
    // Assigning a new vector then releases the memory, which clear() would keep.
    track.reset();
    trackSamples = std::vector<std::int16_t>();
}

void Mixer::SetSuspended(bool suspended) {
    if (!isOpen) return;
    suspended ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
    suspended || isMusicPaused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace zestora
