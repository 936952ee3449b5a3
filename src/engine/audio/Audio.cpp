/*
 * Plays sounds by name, resolving names to files and leaving the playback to the Mixer. The State
 * module remembers lookups, voice numbers, recent effects and the current music, all of which are
 * kept up even when no device is open.
 */
#include "engine/audio/Audio.h"

#include <deque>
#include <map>
#include <optional>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace zestora::Audio {
namespace {

constexpr std::size_t kHistoryLength = 256;

using File = std::optional<std::filesystem::path>;

struct State {
    // Missing files are stored too, as empty values, which is why an error is logged only once per
    // name.
    std::map<std::string, File, std::less<>> files;
    std::deque<std::string> history;
    Voice lastVoice = 0;
    std::string music;
    bool isMusicPaused = false;
};

State& Current() { return Engine::Current().Module<State>(); }
Mixer& Device() { return Engine::Current().Module<Mixer>(); }

File Locate(std::string_view name) { return Resources::Locate(fmt::format("audio/{}.ogg", name)); }

const File& Require(std::string_view name) {
    auto& files = Current().files;
    if (const auto known = files.find(name); known != files.end()) return known->second;
    const File& file = files.emplace(name, Locate(name)).first->second;
    if (!file) Log::Error("Sound {} does not exist", name);
    return file;
}

void SetMusicPaused(bool paused) {
    Current().isMusicPaused = paused;
    Device().SetMusicPaused(paused);
}

}  // namespace

Voice Play(std::string_view name, float volume) {
    const File& file = Require(name);
    if (!file) return 0;
    State& state = Current();
    if (state.history.size() == kHistoryLength) state.history.pop_front();
    state.history.emplace_back(name);
    // Counted up before use, so the first voice is 1 and 0 stays free for none.
    Device().Play(++state.lastVoice, *file, volume);
    return state.lastVoice;
}

void Stop(Voice voice) { Device().Stop(voice); }

// Looks at the files directly, so asking neither logs an error nor fills the cache.
bool Exists(std::string_view name) { return Locate(name).has_value(); }

void PlayMusic(std::string_view name, bool loop) {
    const File& file = Require(name);
    // Missing music still silences what was playing.
    if (!file) return StopMusic();
    Current().music = name;
    Current().isMusicPaused = false;
    Device().PlayMusic(*file, loop);
}

void StopMusic() {
    Current().music.clear();
    Device().StopMusic();
}

void PauseMusic() { SetMusicPaused(true); }

void ResumeMusic() { SetMusicPaused(false); }

// Without a device the mixer never reports an end, so the name stays until the music is stopped or
// paused.
std::string PlayingMusic() { return Current().isMusicPaused || Device().HasMusicEnded() ? "" : Current().music; }

std::vector<std::string> TakeHistory() {
    std::vector<std::string> taken(Current().history.begin(), Current().history.end());
    Current().history.clear();
    return taken;
}

}  // namespace zestora::Audio
