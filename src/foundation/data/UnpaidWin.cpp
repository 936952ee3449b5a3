#include "foundation/data/UnpaidWin.h"

#include <fmt/core.h>

#include <sstream>

#include "foundation/config/LevelDataController.h"
#include "foundation/data/Counts.h"
#include "foundation/data/DataController.h"
#include "platform/Preferences.h"

namespace zestora::UnpaidWin {
namespace {

// "<restaurant> <level> <gold> <wins before> <experience before>". The payment moves the last two on, so a note that
// outlives it, or meets another save, no longer fits and is not paid.
constexpr const char* kKey = "unpaid_win";

}  // namespace

void Keep() {
    auto& data = DataController::Instance();
    const auto& levels = LevelDataController::Instance();
    if (!levels.lastestPassedLevel) return;
    const LevelData& won = *levels.lastestPassedLevel;
    Preferences::Instance().SetString(
        kKey, fmt::format("{} {} {} {} {}", won.chapter, won.id, levels.collectedGold, won.State(), data.Experience()));
    data.SaveData(false);
}

void Forget() {
    Preferences::Instance().DeleteKey(kKey);
    Preferences::Instance().Save();
}

bool Restore() {
    if (!Preferences::Instance().HasKey(kKey)) return false;
    auto& data = DataController::Instance();
    auto& levels = LevelDataController::Instance();
    std::istringstream note(Preferences::Instance().GetString(kKey));
    int chapter = 0;
    int id = 0;
    int gold = 0;
    int wins = 0;
    int experience = 0;
    const LevelData* won =
        note >> chapter >> id >> gold >> wins >> experience ? levels.GetLevelData(chapter, id) : nullptr;
    if (!won || won->State() != wins || data.Experience() != experience) {
        Forget();
        return false;
    }
    levels.currentLevel = *won;
    levels.RecordWin(*won, std::clamp(gold, 0, kLargestCount));
    data.currentChapter = chapter;
    return true;
}

}  // namespace zestora::UnpaidWin
