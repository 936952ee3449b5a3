// Holds the level tables, the level about to be played, and the boosters switched on for it.
// A restaurant's levels are one packaged file, LevelsData/level_<chapter>.json (under Events/ for the event
// restaurants), which is read when one of them is first asked for.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/config/ItemType.h"
#include "foundation/config/LevelData.h"

namespace zestora {

class LevelDataController : public Component, public Singleton<LevelDataController> {
public:
    std::optional<LevelData> currentLevel;
    std::optional<LevelData> lastestPassedLevel;  // the level won last; see RecordWin
    int collectedGold = 0;                        // in that level
    bool isWinPaid = false;                       // the main menu has counted and paid it
    std::vector<ItemType> items;                  // the active boosters

    // Leaves a win for the main menu to count and pay.
    void RecordWin(const LevelData& level, int gold) {
        lastestPassedLevel = level;
        collectedGold = gold;
        isWinPaid = false;
    }

    // With `fetchFB`, remote values named "level_<chapter>_<id>" replace packaged levels; they never add one.
    void FetchLevelData(bool fetchFB);

    // These serve main and event restaurants alike. An unknown level gives null, or false and a logged error.
    const LevelData* GetLevelData(int chapter, int levelId);
    const LevelData* GetEventLevelData(int chapter, int levelId);  // null for a main restaurant
    bool LoadLevel(int chapter, int levelId);
    const std::vector<LevelData>& GetLevels(int chapter) { return Table(chapter); }
    // Read afresh, without remote replacements.
    static std::optional<LevelData> ReadPackagedLevel(int chapter, int levelId);
    static std::vector<LevelData> LoadAllLevels();
    static std::vector<LevelData> LoadAllEventsLevels();

    void AddItem(ItemType item) { items.push_back(item); }
    void RemoveItem(ItemType item);
    bool CheckItemActive(ItemType item) const;
    void ConsumeItems() { items.clear(); }
    // The booster that suits the current level best; ItemType::None when none does.
    ItemType GetRecommendItemId() const;

private:
    std::vector<LevelData>& Table(int chapter);
    LevelData* FindLevel(int chapter, int levelId);
    void ReplaceLevel(const std::string& key, const std::string& text);

    std::map<int, std::vector<LevelData>> tables;
};

}  // namespace zestora
