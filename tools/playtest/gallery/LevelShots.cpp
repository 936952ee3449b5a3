/*
 * Registers the shots of a level in play, from the goal card to the win and lose panels. Many of
 * them build on one staged level: OpenLevel opens it, FillSeats lets it run until customers have
 * come, and further functions carry on from there to a notice, a pop-up or the end of the level.
 * They write straight to the game's singletons, so a value has to be set before the step that
 * reads it. Tapping and OverLevel make staging functions for shots that need just some taps or one
 * call over the running level.
 */
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Panel.h"
#include "level/boosters/BoosterPopUps.h"
#include "level/customers/CustomerFactory.h"
#include "level/food/FoodFactory.h"
#include "level/hud/ComboBarController.h"
#include "level/hud/ConditionViolatePanelController.h"
#include "level/hud/RuleIcons.h"
#include "level/loop/GameController.h"
#include "level/panels/WinPanelController.h"
#include "platform/Preferences.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/StagedLevel.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

void OpenLevel(Driver& game) {
    // With 14 levels won, the staged level 15 is the next one to play.
    WinLevelsUpTo(game, 14);
    DataController::Instance().AddItem(ItemType::Double_Coin, 3);
    DataController::Instance().AddItem(ItemType::Pudding, 2);
    // Replaces the whole list, so this is the one item chosen for the level. It has to be set
    // before the level opens.
    LevelDataController::Instance().items = {ItemType::Anti_OverCook};
    const StagedLevel level{.id = 15,
                            .objective = ObjectiveKind::Hearts,
                            .target = 8,
                            .limitKind = LimitKind::Seconds,
                            .limit = 60,
                            .condition = ConditionKind::NoToss,
                            .wave = "231_12_3_21",
                            .percents = "",
                            .interval = 5,
                            .patience = 19};
    level.Open(game);
}

void FillSeats(Driver& game) {
    OpenLevel(game);
    // Stops well inside the level's limit of 60 seconds, which leaves about 35 for whatever a shot
    // does next.
    game.Wait(24.5);
}

// Hands the last two customers all they ordered.
void ShowCombo(Driver& game) {
    FillSeats(game);
    CustomerFactory& customers = CustomerFactory::Instance();
    // Copies the last two pointers, because serving a full order can change activeCustomers and
    // upset a loop over the list itself. At least two customers must be present, which FillSeats
    // sees to.
    for (CustomerController* customer :
         std::vector(customers.activeCustomers.end() - 2, customers.activeCustomers.end())) {
        // Relies on ServeFood taking the served dish off foodOrders; the loop has no other end.
        while (!customer->foodOrders.empty()) {
            Food& food = *FoodFactory::Instance().SpawnFoodById(customer->foodOrders.front(), Scenes::ActiveRoot());
            customer->ServeFood(food);
            food.DisposeFood();
            game.Wait(0.25);
        }
    }
}

void ShowNotice(Driver& game) {
    FillSeats(game);
    ConditionViolatePanelController::Spawn({8.3f, -4.45f, 0}, RuleText(ConditionKind::NoToss));
}

void ShowSaveFailed(Driver& game) {
    FillSeats(game);
    Staging::FailSaves(game, SaveFailure::Unwritable);
}

void ShowWin(Driver& game, int piggyRubies) {
    OpenLevel(game);
    // The maximum is set along with the value so that the bank's state is known: 110 of 120 is 10
    // short of full, and 0 is empty. Both are in place before the level is completed.
    Preferences::Instance().SetInt("piggy_max_value", 120);
    Preferences::Instance().SetInt("piggy_value", piggyRubies);
    game.Wait(5);
    ComboBarController::Instance().SetCombo(5);
    GameController::Instance().OnClickCompleteLevel();
    game.WaitFor([] { return Find<WinPanelController>() != nullptr; });
}

void ShowPiggyBreak(Driver& game) {
    ShowWin(game, 110);
    game.Until("Continue");
    for (const char* control : {"FullPiggyBank", "BuyPiggyBank", "ConfirmPurchase"}) game.TapWhenReady(control);
}

void ShowVideoBonus(Driver& game) {
    ShowWin(game, 0);
    // The gold is noted before the tap, so that a rise above it shows the video's bonus has been
    // paid.
    const int gold = LevelDataController::Instance().collectedGold;
    game.TapWhenReady("WatchVideo", 15);
    game.WaitFor([gold] { return LevelDataController::Instance().collectedGold > gold; });
}

void ShowFlyingDish(Driver& game) {
    StagedLevel{}.Open(game);
    // Holds the tap back until coffee is asked for, so that the finished cup has somewhere to fly.
    // The short settle time of this shot then catches it on its way.
    game.WaitFor([] { return CustomerFactory::Instance().CheckFood(StagedLevel::kCoffee); }, 20);
    game.Tap("CoffeeMachine");
}

void ShowLose(Driver& game) {
    OpenLevel(game);
    game.Wait(5);
    // The staged level has the condition NoToss, so throwing food away breaks it and loses the
    // level without running down the clock.
    GameController::Instance().OnPlayerThrowFood(StagedLevel::kToast);
    game.TapWhenReady("Close");
    game.Until("Replay");
}

// A full counter, then these taps.
auto Tapping(std::vector<std::string> names) {
    // Captures the names by copy, because the returned function runs after this call and its
    // argument are gone.
    return [names](Driver& game) {
        FillSeats(game);
        for (const std::string& name : names) game.TapWhenReady(name);
    };
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
auto OverLevel(void (*open)()) {
    return [open](Driver& game) {
        FillSeats(game);
        open();
    };
}

// The number after a staging function is settleSeconds, 0.8 where it is left out. Short ones catch
// a motion halfway, as with the combo at 0.3, and long ones let a sequence play out.
const Register<GalleryShot> kShots{
    {"level-goal-card", OpenLevel},
    {"level-counter", FillSeats},
    {"level-combo", ShowCombo, 0.3},
    {"level-flying-dish", ShowFlyingDish, 0.55},
    {"level-tooltip", Tapping({"Objective"})},
    {"level-pudding", Tapping({"Pudding"}), 2},
    {"level-notice", ShowNotice},
    {"level-save-failed", ShowSaveFailed},
    {"level-pause", Tapping({"Pause"})},
    {"level-quit", Tapping({"Pause", "Exit"})},
    {"level-boost", Tapping({"Boost", "DoubleCoin"})},
    {"level-buy-booster", Tapping({"Boost", "InstantCook"})},
    {"level-win-piggy", [](Driver& game) { ShowWin(game, 0); }, 1.4},
    {"level-win", [](Driver& game) { ShowWin(game, 110); }, 5},
    {"level-win-save-failed",
     [](Driver& game) {
         // Saves begin to fail once the win panel is there, so the win itself is staged with
         // saving still working.
         ShowWin(game, 0);
         Staging::FailSaves(game, SaveFailure::Unwritable);
     },
     5},
    {"level-win-video", ShowVideoBonus, 0.7},
    {"level-piggy-break", ShowPiggyBreak, 3.7},
    {"level-lose", ShowLose, 2.8},
    {"level-booster-advice", OverLevel([] { ItemHelperController::Spawn({}); })},
    {"level-booster-unlocked", OverLevel([] { UnlockItemPanelController::Spawn(ItemType::Instant_Cook, {}); })},
};

}  // namespace
}  // namespace zestora
