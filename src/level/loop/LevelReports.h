// What analytics and the maker's event log are told about the level being played.
#pragma once

#include <string>

namespace zestora {

struct LevelData;

// "<chapter>_<id>_<wins so far>"
std::string LevelName(const LevelData& level);

namespace LevelReports {

void Started(const LevelData& level);
// Also counts the attempts up to the first win.
void Ended(const LevelData& level, bool isWin);
void Quit(const LevelData& level);
void Won(const LevelData& level, int gold);
void BoosterUsed(const LevelData& level, const std::string& boosterName);

}  // namespace LevelReports

}  // namespace zestora
