/*
 * Plays lessons step by step and turns the first broken expectation into a text. For each player,
 * Play builds the scene anew, lets CheckStep judge a step while it is still up, and only then taps
 * past it; when the steps are over it looks at what the lesson leaves behind. The dish hints go
 * through the same WaitForStep and TapStep, but in an open kitchen. An empty Fault means that
 * nothing was wrong.
 */
#include "playtest/bot/PlayTutorial.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/gfx/Spotlight.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/shell/UIController.h"
#include "level/customers/CustomerController.h"
#include "level/loop/GameController.h"
#include "playtest/staging/OpenKitchen.h"
#include "playtest/staging/OpenTutorial.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/kitchen/KitchenFile.h"
#include "tutorials/hints/HintPanels.h"
#include "tutorials/lessons/Lesson.h"
#include "tutorials/overlay/TutorialOverlay.h"

namespace zestora {
namespace {

using Fault = std::optional<std::string>;

// Looks the node up by name at each call and dereferences the result, so the scene has to be open
// and its customer still under the kitchen's node.
const CustomerController& CustomerOf(const PlacedCustomer& placed) {
    return *Kitchen::Instance().GetNode().FindChild(placed.name)->Get<CustomerController>();
}

// An empty list of orders counts as served, so this is also true of a scene without customers.
bool IsEveryoneServed(const TutorialSceneData& scene) {
    return std::ranges::all_of(scene.customers,
                               [](const PlacedCustomer& placed) { return CustomerOf(placed).foodOrders.empty(); });
}

// Gives the first thing wrong with the step that is now up. The wait comes first because the later
// checks read the state that a shown step sets. It must run before TapStep, which moves the lesson
// on.
Fault CheckStep(Driver& game, const TutorialSceneData& scene, const LessonStep& step) {
    if (!WaitForStep(game)) return "is never shown";
    if (Time::Scale() != 0 || UIController::Instance().CanBack) return "does not hold the game and the back key";
    // A Listen step only talks, so it alone may leave the overlay without a hole.
    if (step.move != LessonMove::Listen && !Find<TutorialOverlay>()->Hole()) {
        return "points at nothing; is its piece unlocked at this level?";
    }
    // The flag doubles as an index: LookAtOrder reads customers[0] and LookAtSecondOrder reads
    // customers[1], so a scene with the second move must place two customers.
    const bool isSecond = step.move == LessonMove::LookAtSecondOrder;
    if ((isSecond || step.move == LessonMove::LookAtOrder) && !CustomerOf(scene.customers[isSecond]).isWaiting) {
        return "comes before the customer has ordered; shorten the walk";
    }
    if (step.move == LessonMove::Serve && IsEveryoneServed(scene)) return "has nothing left to serve";
    return std::nullopt;
}

Fault Play(Driver& game, const std::string& name, const TutorialSceneData& scene, const TutorialPlayer& player) {
    if (!OpenTutorial(game, name, player)) return "the scene cannot be built";
    for (const LessonStep& step : StepsOf(scene)) {
        // The first fault ends this player's try, because the later steps build on the earlier
        // ones.
        if (const Fault fault = CheckStep(game, scene, step)) return fmt::format("step '{}' {}", step.name, *fault);
        TapStep(game);
    }
    // The reverse of what CheckStep demands during a step: no lesson, time at full speed and the
    // back key working again.
    if (Find<Lesson>() || Time::Scale() != 1 || !UIController::Instance().CanBack)
        return "the level is not handed back";
    if (!game.WaitFor([] { return GameController::Instance().isPlaying; }, 1)) return "the level does not start";
    // Orders may stay open in a scene that never teaches serving.
    if (scene.Has(LessonMove::Serve) && !IsEveryoneServed(scene)) return "an order is not served";
    return std::nullopt;
}

}  // namespace

std::vector<std::string> FindTutorialFaults(Driver& game, const std::string& name) {
    const auto scene = LoadTutorialScene(name);
    if (!scene) return {name + ": the file cannot be read"};
    constexpr TutorialPlayer kPlayers[] = {
        {1, PlayerTier::Normal, false}, {1, PlayerTier::Strong, false}, {2, PlayerTier::Weak, false},
        {3, PlayerTier::Strong, false}, {1, PlayerTier::Normal, true},  {3, PlayerTier::Normal, true, true},
    };
    std::vector<std::string> faults;
    // A fault does not stop the loop, so the result holds at most one line for each player.
    for (const TutorialPlayer& player : kPlayers) {
        if (const Fault fault = Play(game, name, *scene, player)) {
            faults.push_back(fmt::format("{}, upgrade level {}, tier {}{}{}: {}", name, player.upgradeLevel,
                                         static_cast<int>(player.tier), player.hasInstantCook ? ", instant cook" : "",
                                         player.hasAutoServe ? ", auto-serve" : "", *fault));
        }
    }
    return faults;
}

std::vector<std::string> FindDishHintFaults(Driver& game, const std::string& kitchenName) {
    const KitchenData kitchen = LoadKitchen(kitchenName).value();
    PrepareKitchen(game, kitchen, 1);
    OpenKitchen(game, kitchenName);
    std::vector<std::string> faults;
    for (const KitchenFood& food : kitchen.foods) {
        if (!food.isDish) continue;
        FoodTutorialPanel::Spawn(food.id, {0, 2, 0});
        // When no step shows, the first half settles it and the spotlight is not looked up.
        if (!WaitForStep(game) || Find<Spotlight>()->holes.size() != 2) {
            faults.push_back(fmt::format("{}: the hint of dish {} does not light its source", kitchenName, food.id));
        }
        // Taps after a fault too, so that this hint does not stand in the way of the next.
        TapStep(game);
    }
    return faults;
}

}  // namespace zestora
