/*
 * Builds a tutorial kitchen and walks the player through its scripts. BuildScene loads the scene
 * and attaches the lesson, Awake marks the level as being in a lesson and collects the customers,
 * and Start lays the prepared food and plays the first script. Each script becomes one plan for
 * TutorialRunner, whose end starts the next. HandLevelBack releases the level's own loop.
 */
#include "tutorials/lessons/Lesson.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/TapArea.h"
#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "level/boosters/IceCreamItem.h"
#include "level/boosters/PuddingItemController.h"
#include "level/customers/CustomerController.h"
#include "level/loop/GameController.h"
#include "stations/base/Machine.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/kitchen/KitchenScene.h"
#include "stations/plates/ServePlateController.h"
#include "stations/sources/IngredientSource.h"

namespace zestora {
namespace {

// Replaces the work time and its margin while instant cook is active.
constexpr double kInstantCookWait = 0.2;

// A role that is served from may be filled by a plate or by a machine, so the plate is tried
// first.
void ServeFrom(const std::string& piece) {
    const Kitchen& kitchen = Kitchen::Instance();
    if (auto* plate = kitchen.Piece<ServePlateController>(piece)) {
        plate->ServeFood();
    } else {
        kitchen.Piece<Machine>(piece)->ServeFood();
    }
}

// Null while the booster is locked.
IceCreamItem* ReleaseIceCream() {
    auto* iceCream = Find<IceCreamItem>();
    if (iceCream) iceCream->isTut = false;
    return iceCream;
}

}  // namespace

void Lesson::BuildScene(Node& root, const std::string& sceneName) {
    std::optional<TutorialSceneData> scene = LoadTutorialScene(sceneName);
    if (!scene) return;
    const Kitchen* kitchen = BuildKitchenScene(root, scene->kitchen, [&](LevelDescription& level) {
        level.isTut = true;
        level.isComboTut = scene->Has(LessonMove::LookAtCombo);
        // No ice cream is spent on a customer whom a lesson keeps waiting.
        level.isIceCreamTut = true;
        level.customers = scene->customers;
    });
    // The scene is moved away only here, after the callback above has read its customers and
    // moves.
    if (kitchen) root.Make<Lesson>("Lesson", std::move(*scene));
}

void Lesson::Awake() {
    GameController::Instance().isInLesson = true;
    for (const PlacedCustomer& placed : scene.customers) {
        // Keeps the order of the scene file: the scripts take entry 0 as the first customer and
        // entry 1 as the second.
        customers.push_back(Kitchen::Instance().GetNode().FindChild(placed.name)->Get<CustomerController>());
    }
}

void Lesson::Start() {
    for (const auto& food : scene.laid) {
        Kitchen::Instance().Piece<ServePlateController>(food.plate)->StoreCookedFood(food.foodId);
    }
    Play(0);
}

void Lesson::Play(std::size_t scriptIndex) {
    // Past the last script the lesson removes itself; a scene without scripts does so at once.
    if (scriptIndex == scene.scripts.size()) return GetNode().Destroy();
    const LessonScript& script = scene.scripts[scriptIndex];
    TutorialPlan plan;
    for (const LessonStep& step : script.steps) plan.steps.push_back(Stage(step));
    // The references stay good because the scene is a const member that lives as long as the
    // lesson. The level is handed back before the next script begins.
    plan.onFinished = [this, &script, scriptIndex] {
        if (script.handsLevelBack) HandLevelBack();
        Play(scriptIndex + 1);
    };
    TutorialRunner::Begin(*GetNode().Parent(), std::move(plan));
}

TutorialStep Lesson::Stage(const LessonStep& step) {
    TutorialStep staged{.advice = AdviceFor(step), .action = [this, &step] { Perform(step); }};
    // Worked out when the runner asks, not when the plan is built, since startTime and instant
    // cook can change in between. A step with zero seconds gets no wait, whatever its kind.
    if (step.wait.seconds > 0) staged.wait = [this, &step] { return SecondsOf(step.wait); };
    if (step.onShow) staged.onShow = [this, &step] { step.onShow(*this); };
    return staged;
}

double Lesson::SecondsOf(const LessonWait& wait) const {
    using enum LessonWait::Kind;
    if (wait.kind == Fixed) return wait.seconds;
    if (wait.kind != WorkTime && LevelDataController::Instance().CheckItemActive(ItemType::Instant_Cook)) {
        return kInstantCookWait;
    }
    const int machineId = Kitchen::Instance().Piece<Machine>(PieceName(wait.machine))->id;
    const double workTime = DataController::Instance().GetMachineWorkTime(machineId, false);
    // With a work time of 4 and a margin of 0.3, a full wait is 4.3. If the machine was started at
    // 10 and it is now 12, Rest gives 2 + 0.3 = 2.3.
    return wait.seconds + (wait.kind == Rest ? std::abs(startTime + workTime - Time::Now()) : workTime);
}

void Lesson::Perform(const LessonStep& step) {
    const Kitchen& kitchen = Kitchen::Instance();
    switch (step.move) {
        case LessonMove::TapHolder:
        case LessonMove::TapTopping: kitchen.Piece<IngredientSource>(PieceName(step.name))->AddIngredient(); break;
        case LessonMove::StartMachine:
            // Noted for a later Rest wait. There is one start time per lesson, so a second
            // StartMachine replaces it.
            startTime = Time::Now();
            kitchen.Piece<Machine>(PieceName(step.name))->FillIngredent();
            break;
        case LessonMove::TakeFood: kitchen.Piece<Machine>(PieceName(step.name))->ServeFood(); break;
        case LessonMove::Serve: ServeFrom(PieceName(step.name)); break;
        case LessonMove::UsePudding:
            // The level starts first: with no pudding held, the button stops the game for its purchase panel.
            HandLevelBack();
            if (auto* pudding = Find<PuddingItemController>()) pudding->OnClickPudding();
            break;
        case LessonMove::GiveIceCream:
            if (auto* iceCream = ReleaseIceCream()) iceCream->CanUseIceCreamToCustomer(*customers.front());
            break;
        default: break;
    }
    // Runs after the move, so a script's follow-up finds the food already served or the holder
    // already tapped.
    if (step.then) step.then(*this);
}

void Lesson::HandLevelBack() {
    GameController& level = GameController::Instance();
    // Makes a second call harmless: UsePudding hands the level back itself, and the end of its
    // script asks again.
    if (!std::exchange(level.isInLesson, false)) return;
    ReleaseIceCream();
    level.ManualStartGameLoop();
}

// Needs a scene with at least two customers.
void Lesson::CallSecondCustomer() { customers[1]->GetNode().SetActive(true); }

void Lesson::AllowTaps(std::string_view role, bool allowed) {
    Kitchen::Instance().Piece<TapArea>(PieceName(role))->SetEnabled(allowed);
}

}  // namespace zestora
