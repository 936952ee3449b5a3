/*
 * Sets up a game without its screens and drives its save as a player would, so that fuzzers can
 * test what they have read. The entry point builds the game once and passes each input to Fuzz,
 * which may hand an accepted save to PlayOn. PlayOn installs the save in the shared
 * DataController, consults and changes it, and finally checks that it can be written and loaded
 * again.
 */
#include "fuzz/FuzzGame.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/storage/SaveBatch.h"
#include "playtest/TempDir.h"

namespace zestora {
namespace {

// The engine must exist before the constructor's body runs, because the body hangs the managers on
// the engine's persistent scene.
class FuzzGame {
public:
    FuzzGame() {
        Node& managers = Scenes::Persistent().AddChild("Managers");
        managers.Add<SaveBatch>();
        managers.Add<Preferences>();
        managers.Add<Device>(ZESTORA_VERSION, false);
        managers.Add<MessageManager>();
        managers.Add<FuzzedRemoteConfig>();
        managers.Add<FirebaseServiceController>();
        managers.Add<LevelDataController>();
        managers.Add<DataController>().LoadLocalData();
        managers.Add<PlayerClassifyController>().LoadData();
        DataController::Instance().currentChapter = 1;
    }

private:
    // A fixed starting time for the virtual clock keeps results from depending on the day of the
    // run.
    static constexpr auto kToday = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1);

    // Declared before the engine, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder also outlasts the engine.
    TempDir folder;
    Engine engine{{.assetDirs = {ZESTORA_ASSETS}, .dataDir = folder.Path(), .virtualNow = kToday}};
};

}  // namespace

void Expect(bool condition, const char* promise) {
    if (condition) return;
    fmt::print(stderr, "Broken: {}\n", promise);
    // Aborting makes a broken promise look like a crash, which the fuzzer reports together with
    // the input.
    std::abort();
}

// The answers are thrown away. The calls are made so that a crash or a sanitizer's report can come
// from tables combined with an unusual save.
void Consult(const RestaurantData& restaurant) {
    restaurant.GetRecommendUpgradeId();
    for (const MachineData& machine : restaurant.machines) {
        machine.MachineCount(), machine.NextLevelMachineCount(), machine.WorkTime(), machine.NextLevelWorkTime();
        machine.UpgradePrice(), machine.RewardExp(), restaurant.GetMachineDeliveredTime(machine.id);
    }
    for (const IngredientData& ingredient : restaurant.ingredients) {
        ingredient.Gold(), ingredient.GetUpgradedGoldValue(), ingredient.UpgradePrice(), ingredient.RewardExp();
        restaurant.GetIngredientDeliveredTime(ingredient.id);
    }
}

void PlayOn(GameData save) {
    DataController& data = DataController::Instance();
    // One restaurant shows what thirteen would, many times as fast.
    const auto restaurants = std::span(data.GetRestaurants()).first(1);
    // The save is brought up to date before it replaces the live data, so the questions below
    // never meet it unprepared.
    save.UpdateGameData({}, restaurants);
    // Refers to the controller's own data, not to a copy, so the changes made through the
    // controller below are part of what is written at the end.
    GameData& played = data.GetGameData() = std::move(save);

    Consult(restaurants.front());
    data.Level(), data.GetLevelUpExperience(), data.GetRemainExperience();
    data.GetHighestLevel(1), data.GetFocusKeyLevel(1), data.GetRestaurantKeyGranted(1), data.HasRestaurantRewarded(1);
    SecondsSince(data.EnergyTimeStamp()), SecondsSince(data.IceCreamTimeStamp());
    data.GetBattlePassData(), data.GPPurchaseZone(data.GoldPassZone()), data.LevelGPPurchase();
    const LevelData& level = *LevelDataController::Instance().GetLevelData(1, 1);
    level.Objective(), level.GetCurrentWave(), level.GetCustomerWaitTime(), level.GetRewardExperience();

    data.IncreaseOneEnergy();
    data.AddUnlimitedEnergy(1);
    data.AddItem(ItemType::Pudding, 1);
    data.UseItem(ItemType::IceCream, 1);
    data.SetGold(data.Gold() + level.Objective());
    data.SetRuby(data.Ruby() + 1);
    data.SetLevelState(1, 1, data.GetLevelState(1, 1) + 1);
    played.SaveGameResult(true, false);
    Expect(Accepted<GameData>(ToJson(played)).has_value(), "a save that was played on can be loaded");
}

}  // namespace zestora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Built at the first input and kept for the later ones, so changes to the save carry over from
    // one input to the next.
    static const zestora::FuzzGame game;
    zestora::Fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
