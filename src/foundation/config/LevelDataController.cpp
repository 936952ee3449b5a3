/*
 * Keeps one level table per chapter, filled from the packaged file at the first request and held
 * from then on. Remote values overwrite single entries of these tables, so later lookups see them,
 * while the static readers go back to the package and do not. LoadLevel copies an entry into
 * currentLevel, which the booster recommendation uses. A replacement fetched afterwards therefore
 * changes the table but not the level already loaded.
 */
#include "foundation/config/LevelDataController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "foundation/config/ConfigDocument.h"
#include "foundation/config/TextParts.h"
#include "foundation/data/DataController.h"
#include "platform/RemoteConfig.h"

namespace zestora {
namespace {

std::vector<LevelData> ReadPackagedTable(int chapter) {
    const std::string folder = IsEventChapter(chapter) ? "Events/LevelsData" : "LevelsData";
    const auto document = ConfigDocument::Packaged(folder + "/level_" + std::to_string(chapter));
    // FindLevel takes the id as a position, so ids must run from 1 without gaps: level 3 has to be
    // at index 2.
    auto table = document.Read<std::vector<LevelData>>([chapter](const std::vector<LevelData>& levels) {
        int id = 0;
        for (const LevelData& level : levels) {
            Require(level.chapter == chapter && level.id == ++id,
                    "the levels must be this chapter's, with ids 1, 2, ...");
        }
    });
    // A table that cannot be read becomes an empty one, in which every lookup fails.
    return std::move(table).value_or(std::vector<LevelData>());
}

// A chapter whose table cannot be read adds nothing, and the chapters after it are still loaded.
std::vector<LevelData> ReadPackagedTables(int firstChapter, int lastChapter) {
    std::vector<LevelData> levels;
    for (int chapter = firstChapter; chapter <= lastChapter; ++chapter) {
        std::ranges::move(ReadPackagedTable(chapter), std::back_inserter(levels));
    }
    return levels;
}

}  // namespace

void LevelDataController::FetchLevelData(bool fetchFB) {
    const auto* remote = fetchFB ? Find<RemoteConfig>() : nullptr;
    if (remote == nullptr) return;
    for (const auto& [key, text] : remote->AllValues()) {
        if (key.find("level_") != std::string::npos && !text.empty()) ReplaceLevel(key, text);
    }
}

void LevelDataController::ReplaceLevel(const std::string& key, const std::string& text) {
    // "level_2_7" splits into "level", "2" and "7". Using parts[1] relies on the caller's search
    // for "level_", which guarantees an underscore in the key; the third part may be absent and is
    // tested.
    const auto parts = SplitText(key, '_');
    const auto chapter = ParseInt(parts[1]);
    const auto levelId = parts.size() > 2 ? ParseInt(parts[2]) : std::nullopt;
    if (!chapter || !levelId) {
        Log::Error("Remote {}: the key names no chapter and level", key);
        return;
    }
    // This loads the chapter's table if need be. Looking up the target before parsing also drops a
    // value for an unknown level without any parsing.
    LevelData* packaged = FindLevel(*chapter, *levelId);
    if (packaged == nullptr) return;
    auto replacement = ParseRecord<LevelData>(text, "Remote " + key);
    if (!replacement) return;
    // The document must carry the same numbers as its key. Otherwise the entry would hold a
    // foreign id and break the order that FindLevel depends on.
    if (replacement->chapter != *chapter || replacement->id != *levelId) {
        Log::Error("Remote {}: the document is that of level {}-{}", key, replacement->chapter, replacement->id);
        return;
    }
    *packaged = std::move(*replacement);
}

std::vector<LevelData>& LevelDataController::Table(int chapter) {
    // One map search both finds the table and makes room for a new one. An empty table from a
    // failed read is kept too, so the file is not tried again at each call. Map entries stay where
    // they are when others are added, so references to earlier tables remain valid.
    const auto [table, isNew] = tables.try_emplace(chapter);
    if (isNew) table->second = ReadPackagedTable(chapter);
    return table->second;
}

LevelData* LevelDataController::FindLevel(int chapter, int levelId) {
    std::vector<LevelData>& levels = Table(chapter);
    return levelId >= 1 && levelId <= std::ssize(levels) ? &levels[static_cast<std::size_t>(levelId - 1)] : nullptr;
}

const LevelData* LevelDataController::GetLevelData(int chapter, int levelId) { return FindLevel(chapter, levelId); }

const LevelData* LevelDataController::GetEventLevelData(int chapter, int levelId) {
    // A main chapter is turned away before its table is read.
    return IsEventChapter(chapter) ? FindLevel(chapter, levelId) : nullptr;
}

// Chapters 1 to 50; the event chapters 51 and 52 follow in the next method.
std::vector<LevelData> LevelDataController::LoadAllLevels() { return ReadPackagedTables(1, kBbqChapter - 1); }

std::vector<LevelData> LevelDataController::LoadAllEventsLevels() {
    return ReadPackagedTables(kBbqChapter, kItalyChapter);
}

std::optional<LevelData> LevelDataController::ReadPackagedLevel(int chapter, int levelId) {
    std::vector<LevelData> levels = ReadPackagedTable(chapter);
    if (levelId < 1 || levelId > std::ssize(levels)) return std::nullopt;
    // The table is a local copy, so the level can be moved out of it.
    return std::move(levels[static_cast<std::size_t>(levelId - 1)]);
}

bool LevelDataController::LoadLevel(int chapter, int levelId) {
    const LevelData* level = FindLevel(chapter, levelId);
    if (level == nullptr) {
        Log::Error("There is no level {}-{}", chapter, levelId);
        return false;
    }
    // Reached only for a level that exists; after a failure the previous currentLevel is still in
    // place.
    currentLevel = *level;
    return true;
}

void LevelDataController::RemoveItem(ItemType item) {
    // Removes one entry only. AddItem does not look for duplicates, so a booster added twice is
    // still active after one removal.
    if (const auto first = std::ranges::find(items, item); first != items.end()) items.erase(first);
}

bool LevelDataController::CheckItemActive(ItemType item) const { return std::ranges::find(items, item) != items.end(); }

ItemType LevelDataController::GetRecommendItemId() const {
    if (!currentLevel) return ItemType::None;
    const DataController& data = DataController::Instance();
    // The order sets the priority. A Coins level with the NoBurn condition gets Double_Coin if
    // that is unlocked, and otherwise falls through to the test for Anti_OverCook.
    if (currentLevel->ObjectiveType() == ObjectiveKind::Coins && data.IsItemUnlocked(ItemType::Double_Coin)) {
        return ItemType::Double_Coin;
    }
    if (currentLevel->ConditionType() == ConditionKind::NoBurn && data.IsItemUnlocked(ItemType::Anti_OverCook)) {
        return ItemType::Anti_OverCook;
    }
    return ItemType::None;
}

}  // namespace zestora
