/*
 * Builds the test game on generated restaurant and level tables, then offers the steps that bring
 * a test to the menu. The tables are written before the base fixture is constructed, because their
 * folder is handed to it as extra assets. Progress and preferences are changed before the menu
 * opens, so that it comes up in the wanted state.
 */
#include "tests/menu/HubFixture.h"

#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "foundation/config/LevelData.h"
#include "menu/zones/Zones.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

// The ids come from a thousand reserved for the restaurant, so two restaurants cannot clash: id 2
// has base 902000, ingredient 902001, machine 902100 and the progress text 902100_2-902001_2.
RestaurantData PlainRestaurant(int id, int keyRequired, int levelCount) {
    const int base = 900000 + id * 1000;
    const std::vector<int> prices{0, 100, 200};
    const std::vector<int> exps{0, 10, 20, 0};
    return {.id = id,
            .sceneName = "Restaurant1",
            .keyRequired = keyRequired,
            .shopUpgradeProgress = fmt::format("{}_2-{}_2", base + 100, base + 1),
            .levelProgressLock = {levelCount},
            .ingredientDeliveredTime = {0, 5, 50, 0},
            .machineDeliveredTime = {0, 5, 50, 0},
            .ingredients = {{base + 1, "Toast", 1, 1, {3, 5, 8}, prices, exps}},
            .machines = {{base + 100, "Toaster", 1, 1, {1, 2, 4}, {10, 8, 6}, prices, exps}}};
}

// The keys asked for are a running sum that starts at 20: restaurant 2 asks for 20, restaurant 3
// for 20 + 30 = 50, restaurant 4 for 85. The static folder is shared by the tests of one process.
const std::filesystem::path& PlainRestaurants() {
    static const TempDir assets;
    int id = 1;
    int keys = 20;
    for (const int levelCount : {30, 35, 40, 35, 35, 35, 35, 40, 40, 40, 40, 45}) {
        ++id;
        const auto table = assets.Path() / fmt::format("config/RestaurantsData/res_config_{}.json", id);
        // A table that is already there comes from an earlier call, so the files are written once
        // per process.
        if (std::filesystem::exists(table)) break;
        WriteFileAtomically(table, ToJson(PlainRestaurant(id, keys, levelCount)));
        std::vector<LevelData> levels;
        for (int level = 1; level <= levelCount; ++level) {
            levels.push_back({.chapter = id,
                              .id = level,
                              .experiences = {50, 30, 20},
                              .waves = {"1", "1", "1"},
                              .foodSpawnPercents = {"", "", ""}});
        }
        WriteFileAtomically(assets.Path() / fmt::format("config/LevelsData/level_{}.json", id), ToJson(levels));
        keys += levelCount;
    }
    return assets.Path();
}

}  // namespace

HubFixture::HubFixture() : GameTest({.extraAssets = {PlainRestaurants()}}) { SkipIntroductions(); }

void HubFixture::SkipIntroductions() {
    Staging::LoadSave(game);
    for (const int walkthrough : {202, 102000}) Data().HasRestaurantTutorial(walkthrough);
    Data().GetGameData().canShowRemoveAds = 1;
    Staging::SkipOpeningOffer();
}

void HubFixture::OpenStreet(int chapter, int level) {
    Staging::WinUpTo(game, chapter, level);
    Prefs().SetInt("zone_index", Zones::Of(chapter));
    Data().currentChapter = 0;
    Staging::OpenMenu(game);
}

MainMenuController& HubFixture::Menu() { return *Find<MainMenuController>(); }

std::string HubFixture::Hud(const std::string& part) {
    std::string shown;
    const Node& root = *Menu().GetNode().FindChild(part);
    for (const Text* text : FindAll<Text>()) {
        // Empty texts are skipped before the separator is added, so "A", "" and "B" give "A B".
        if (!text->GetNode().IsInside(root) || text->Shown().empty()) continue;
        shown += (shown.empty() ? "" : " ") + text->Shown();
    }
    return shown;
}

}  // namespace zestora
