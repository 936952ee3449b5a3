// Music and overlapping effects by name ("sfx/tap" is assets/audio/sfx/tap.ogg). Silent without a device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zestora::Audio {

// One playing of an effect; 0 is none.
using Voice = unsigned;

// A missing sound is logged as an error, once.
Voice Play(std::string_view name, float volume = 1);
void Stop(Voice voice);
bool Exists(std::string_view name);

// Starts from the beginning.
void PlayMusic(std::string_view name, bool loop);
void StopMusic();
void PauseMusic();
void ResumeMusic();
// Empty while the music is stopped or paused.
std::string PlayingMusic();

// The latest effects played, oldest first; taking them empties the list.
std::vector<std::string> TakeHistory();

}  // namespace zestora::Audio
