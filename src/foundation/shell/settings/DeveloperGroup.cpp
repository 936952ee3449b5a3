#include "foundation/shell/settings/DeveloperGroup.h"

#include <charconv>
#include "engine/core/Log.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"
#include "platform/Preferences.h"

namespace zestora {

namespace {

std::optional<int> ParseWhole(const std::string& text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace

void DeveloperGroup::PlayAnyLevel() {
    if (ChapterInf->Value().empty() || LevelInf->Value().empty()) return;
    const std::optional<int> chapter = ParseWhole(ChapterInf->Value());
    const std::optional<int> level = ParseWhole(LevelInf->Value());
    if (!chapter || !level) return Log::Debug("Can't Parse");

    DataController& data = DataController::Instance();
    LevelDataController& levels = LevelDataController::Instance();
    const std::string scene = data.GetGamePlayScene(*chapter);
    if (scene.empty() || !levels.GetLevelData(*chapter, *level))
        return Log::Warn("There is no level {}-{}", *chapter, *level);
    levels.LoadLevel(*chapter, *level);
    data.currentChapter = *chapter;
    levels.lastestPassedLevel.reset();
    levels.collectedGold = 0;
    SceneController::Instance().LoadScene(scene, true);
}

void DeveloperGroup::ResetFlashSale() {
    Preferences::Instance().SetFloat("fs_waittime", 0);
    Preferences::Instance().SetFloat("FLASH_SALE", 0);
}

void DeveloperGroup::OnEnable() {
    type_user->Set(fmt::format("Type User: {}", PlayerClassifyController::Instance().GetPlayerClassifyLevel()));
}

void DeveloperGroup::Awake() {
    using Kit::Tone;
    DataController& data = DataController::Instance();
    Node& sheet = Kit::Box(GetNode(), "kit/sheet", {}, {350, 800}).GetNode();
    type_user = &Kit::Label(sheet, {}, {0, 346}, {310, 50}, Kit::Ink(32));

    const Vec2 half{152, 96};
    Node& pairs = Kit::Grid(sheet, {0, 150}, 2, {8, 12});
    Kit::TextButton(
        pairs, "CheatRuby", Tone::Green, "+", {}, [&data] { data.CheatRuby(); }, half)
        .SetIcon("icons/ruby");
    Kit::TextButton(
        pairs, "RemoveRuby", Tone::Red, "-", {}, [&data] { data.RemoveRuby(); }, half)
        .SetIcon("icons/ruby");
    Kit::TextButton(
        pairs, "CheatGold", Tone::Green, "+", {}, [&data] { data.CheatGold(); }, half)
        .SetIcon("icons/coin");
    Kit::TextButton(
        pairs, "RemoveGold", Tone::Red, "-", {}, [&data] { data.RemoveGold(); }, half)
        .SetIcon("icons/coin");
    ChapterInf = &Kit::Field(pairs, "ChapterInput", "Ch.", {}, half.x, 3);
    LevelInf = &Kit::Field(pairs, "LevelInput", "Lv.", {}, half.x, 3);

    const Vec2 whole{312, 100};
    Node& column = Kit::Column(sheet, {0, -192}, 14);
    Kit::TextButton(
        column, "PlayAnyLevel", Tone::Green, "Play level", {}, [this] { PlayAnyLevel(); }, whole);
    Kit::TextButton(
        column, "ResetFlashSale", Tone::Blue, "Reset sale", {}, [this] { ResetFlashSale(); }, whole);
    Kit::TextButton(
        column, "ClearAllData", Tone::Red, "Clear data", {}, [&data] { data.ResetAllData(); }, whole);
}

}  // namespace zestora
