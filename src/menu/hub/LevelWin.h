// A won level and what it paid.
#pragma once

#include <optional>

namespace zestora {

constexpr int kLevelUpRubies = 3;

struct LevelWin {
    int chapter = 0;
    int level = 0;
    int state = 0;  // wins so far, this one included
    int gold = 0;
    int rubies = 0;
    int experience = 0;

    // Counts, pays and saves the win that level play has left, all in one step, so that however the menu is
    // interrupted or loaded again it happens exactly once. Nothing when no win is waiting.
    static std::optional<LevelWin> Collect();

    bool Is(int restaurant, int id) const { return chapter == restaurant && level == id; }
};

}  // namespace zestora
