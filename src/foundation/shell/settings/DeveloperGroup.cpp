/*
 * Builds a sheet of cheat buttons with two number fields, and carries out what they ask for. The
 * ruby, gold and clear-data buttons pass straight on to DataController, while the sale reset
 * writes to Preferences. Starting a level checks the typed numbers first, then prepares
 * LevelDataController and loads the chapter's scene. Awake has to run before OnEnable and
 * PlayAnyLevel, because both use pointers that it sets.
 */
#include "foundation/shell/settings/DeveloperGroup.h"

#include "engine/core/Log.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/config/TextParts.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"
#include "platform/Preferences.h"

namespace zestora {

void DeveloperGroup::CheatRuby1() { DataController::Instance().CheatRuby(); }

void DeveloperGroup::RemoveRuby() { DataController::Instance().RemoveRuby(); }

void DeveloperGroup::CheatGold() { DataController::Instance().CheatGold(); }

void DeveloperGroup::RemoveGold() { DataController::Instance().RemoveGold(); }

void DeveloperGroup::OnClickClearAllData() { DataController::Instance().ResetAllData(); }

// Whatever can refuse the request comes before the first change, so rejected input leaves the
// current level as it was. An empty field returns silently; the other refusals are logged.
void DeveloperGroup::PlayAnyLevel() {
    if (ChapterInf->Value().empty() || LevelInf->Value().empty()) return;
    const std::optional<int> chapter = ParseInt(ChapterInf->Value());
    const std::optional<int> level = ParseInt(LevelInf->Value());
    if (!chapter || !level) return Log::Debug("Can't Parse");

    DataController& data = DataController::Instance();
    LevelDataController& levels = LevelDataController::Instance();
    const std::string scene = data.GetGamePlayScene(*chapter);
    // The scene is tested first, so the level is looked up only for a chapter that has one.
    if (scene.empty() || !levels.GetLevelData(*chapter, *level))
        return Log::Warn("There is no level {}-{}", *chapter, *level);
    levels.LoadLevel(*chapter, *level);
    data.currentChapter = *chapter;
    // Drops what an earlier level left behind, so that this one begins with no passed level and no
    // collected gold.
    levels.lastestPassedLevel.reset();
    levels.collectedGold = 0;
    SceneController::Instance().LoadScene(scene, true);
}

void DeveloperGroup::ResetFlashSale() {
    Preferences::Instance().SetFloat("fs_waittime", 0);
    Preferences::Instance().SetFloat("FLASH_SALE", 0);
}

void DeveloperGroup::OnEnable() {
    // Read again at each enabling, so the label follows a class that has changed since.
    type_user->Set(fmt::format("Type User: {}", PlayerClassifyController::Instance().GetPlayerClassifyLevel()));
}

void DeveloperGroup::Awake() {
    using Kit::Tone;
    Node& sheet = Kit::Box(GetNode(), "kit/sheet", {}, {350, 800}).GetNode();
    type_user = &Kit::Label(sheet, {}, {0, 346}, {310, 50}, Kit::Ink(32));

    // Two of these and the gap of 8 are 2 * 152 + 8 = 312 wide, the width of the single buttons
    // below.
    const Vec2 half{152, 96};
    Node& pairs = Kit::Grid(sheet, {0, 150}, 2, {8, 12});
    Kit::TextButton(pairs, "CheatRuby", Tone::Green, "+", {}, CheatRuby1, half).SetIcon("icons/ruby");
    Kit::TextButton(pairs, "RemoveRuby", Tone::Red, "-", {}, RemoveRuby, half).SetIcon("icons/ruby");
    Kit::TextButton(pairs, "CheatGold", Tone::Green, "+", {}, CheatGold, half).SetIcon("icons/coin");
    Kit::TextButton(pairs, "RemoveGold", Tone::Red, "-", {}, RemoveGold, half).SetIcon("icons/coin");
    ChapterInf = &Kit::Field(pairs, "ChapterInput", "Ch.", {}, half.x, 3);
    LevelInf = &Kit::Field(pairs, "LevelInput", "Lv.", {}, half.x, 3);

    const Vec2 whole{312, 100};
    // Needs the instance for its two input fields. The other handlers are static and are passed as
    // they are.
    const auto play = [this] { PlayAnyLevel(); };
    Node& column = Kit::Column(sheet, {0, -192}, 14);
    Kit::TextButton(column, "PlayAnyLevel", Tone::Green, "Play level", {}, play, whole);
    Kit::TextButton(column, "ResetFlashSale", Tone::Blue, "Reset sale", {}, ResetFlashSale, whole);
    Kit::TextButton(column, "ClearAllData", Tone::Red, "Clear data", {}, OnClickClearAllData, whole);
}

}  // namespace zestora
