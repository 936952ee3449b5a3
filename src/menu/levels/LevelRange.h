// Which of a restaurant's levels its map shows, and where the map looks. Levels open in ranges, each closed by a
// key box.
#pragma once

#include <optional>

namespace zestora {

class RestaurantStore;
struct LevelData;

inline constexpr int kLevelsPerRow = 3;
inline constexpr int kLevelRowHeight = 227;

struct LevelRange {
    int end = 0;   // its last level
    int keys = 0;  // granted by the levels from 1 to `end`

    bool IsFull() const { return keys == end; }
};

// The range that holds the highest level won.
LevelRange ReachedRange(RestaurantStore& store, int chapter);
// The one after it; the last range is followed by itself.
LevelRange FollowingRange(RestaurantStore& store, int chapter);
// Levels before this one have been passed and levels after it are locked.
int FrontierLevel(RestaurantStore& store, int chapter);

// A key box waits from the win that fills it until it is opened, however often the map or the game is left in between.
// `won` has just been counted.
void NoteFilledKeyBox(const LevelData& won);
void NoteOpenedKeyBox(int chapter);

// How the map of a main restaurant opens.
struct LevelMapPlan {
    LevelRange range;
    bool hasKeyBox = true;
    int focusLevel = 1;
    std::optional<int> scrollToLevel{};
};

// A full range gives way to the next one, unless its key box is still waiting.
LevelMapPlan PlanLevelMap(int chapter);

// The scroll offset that puts a level's row in the middle of the three in view.
int GetContentScrollPos(int level, int rowCount);

}  // namespace zestora
