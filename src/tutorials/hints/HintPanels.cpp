/*
 * Builds the steps of each hint from the live game and hands them to TutorialRunner, which runs a
 * step's action on its tap. The hints of a level go through ShowInLevel, so that one still queued
 * when the level ends is dropped. The food hint does the most work: it traces the dish's last
 * ingredient back to the piece to tap, draws the recipe as the picture, and then chooses between a
 * drink step and a dish step. A dish that is baked gets a further step for its oven.
 */
#include "tutorials/hints/HintPanels.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/RestaurantStore.h"
#include "foundation/kit/Parts.h"
#include "level/loop/GameController.h"
#include "menu/levels/LevelSelectorController.h"
#include "platform/Analytics.h"
#include "stations/base/Machine.h"
#include "stations/groups/MachineGroups.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/kitchen/KitchenPictures.h"
#include "tutorials/KitchenSpots.h"
#include "tutorials/overlay/TutorialRunner.h"

namespace zestora {
namespace {

constexpr double kConditionDeafSeconds = 0.5;
// A hint that comes up in the thick of a level is not tapped away by a finger that was meant for the kitchen.
constexpr double kSurpriseSeconds = 0.3;
// Passes between the tap on a drink hint and the serving of the drink.
constexpr double kDrinkDelay = 0.1;
constexpr double kPlayButtonDelay = 2;
constexpr Vec2 kHeartSize{90, 90};
constexpr Vec2 kOrderSize{140, 150};
constexpr float kSignShare = 0.36f;  // of the width of a picture in a recipe

// Needs at least one step, since the check is put on the first. Later steps get no check here.
void ShowInLevel(std::vector<TutorialStep> steps, bool holdsBackKey = true) {
    // The level may end while the hint waits for its turn.
    steps.front().isPossible = [] {
        const auto* level = Find<GameController>();
        return level && !level->isEndGame;
    };
    TutorialRunner::Begin(Scenes::ActiveRoot(), {.steps = std::move(steps), .holdsBackKey = holdsBackKey});
}

// The name of the piece that the player taps first to get that ingredient.
const std::string& SourceOf(const KitchenData& kitchen, int ingredientId) {
    // Toppings and holders are tried before stations, so an ingredient kept in one of those never
    // leads to a machine. The ingredient must have its source in one of the three lists. The
    // result refers to a name inside the kitchen data and lasts only as long as that data.
    const auto topping = std::ranges::find(kitchen.toppings, ingredientId, &KitchenTopping::ingredientId);
    if (topping != kitchen.toppings.end()) return topping->name;
    const auto holder = std::ranges::find(kitchen.holders, ingredientId, &KitchenHolder::ingredientId);
    if (holder != kitchen.holders.end()) return holder->name;
    // An oven only bakes what another station has laid out.
    const KitchenStation& station = *std::ranges::find_if(kitchen.stations, [&](const KitchenStation& each) {
        return each.ingredientId == ingredientId && each.Info().start != StationStart::Plate;
    });
    // A station that fills its plates and is not started by a tap leaves nothing to do at the
    // machine itself, so the hint points at its first plate instead.
    const bool needsNoTap =
        station.Info().delivery == StationDelivery::FillsPlates && station.Info().start != StationStart::Tap;
    return needsNoTap ? station.plates.front() : station.name;
}

// "toast + jam > toast with jam", in pictures.
void DrawRecipe(Node& place, const KitchenData& kitchen, const KitchenFood& dish) {
    // Each ingredient is wrapped as a food of its own, so that FoodPictures draws it the same way
    // as a dish. A dish of one ingredient is drawn alone, without signs.
    std::vector<KitchenFood> pictured;
    if (dish.ingredientIds.size() > 1) {
        for (const int id : dish.ingredientIds) pictured.push_back({.id = id, .ingredientIds = {id}});
    }
    pictured.push_back(dish);

    const auto count = static_cast<float>(pictured.size());
    // The largest square that fits both ways. Two ingredients and the dish make 3 pictures and 2
    // signs, 3 + 2 * 0.36 = 3.72 sides wide: a place of 372 by 150 gives a side of 100 and a step
    // of 136.
    const float side = std::min(place.size.y, place.size.x / (count + (count - 1) * kSignShare));
    const float step = side * (1 + kSignShare);
    const auto levelOf = [&](int id) { return RestaurantStore::For(kitchen.isEvent).GetIngredientLevel(id); };
    for (std::size_t i = 0; i < pictured.size(); ++i) {
        // Centres the row on 0: three pictures with a step of 136 stand at -136, 0 and 136.
        const float x = (i - (count - 1) / 2) * step;
        AddFittedPictures(place, FoodPictures(kitchen, pictured[i], levelOf), Vec2(side)).At(x, 0);
        if (i == 0) continue;
        // The sign stands to the left of picture i, so the dish, which is last, gets the arrow and
        // the ingredients after the first get a plus.
        const char* sign = i + 1 < pictured.size() ? "icons/plus" : "icons/arrow_right";
        Kit::Icon(place, sign, {x - step / 2, 0}, side * kSignShare).color = Kit::kLeaf;
    }
}

// The plate from which the dish goes into an oven; null for a dish that is served as it is laid.
const KitchenPlate* PeelOf(const KitchenData& kitchen, const KitchenFood& dish) {
    const auto peel = std::ranges::find_if(kitchen.plates, [&](const KitchenPlate& plate) {
        // The empty name is ruled out first, because the result of FindStation is dereferenced.
        return !plate.oven.empty() &&
               std::ranges::count(kitchen.BakedBy(*kitchen.FindStation(plate.oven)), dish.id) > 0;
    });
    return peel == kitchen.plates.end() ? nullptr : &*peel;
}

// Without an action: the step only shows the way from the plate to the oven, with both lit.
TutorialStep BakingStep(const KitchenPlate& peel) {
    return {.advice = {.text = Tr("tut_bake_dish"),
                       .spot = SpotOfPiece(peel.name),
                       .gesture = Gesture::Read,
                       .alsoLit = {SpotOfPiece(peel.oven)},
                       .deafSeconds = kSurpriseSeconds}};
}

void ServeDrinkSoon(const std::string& station) {
    Kitchen& kitchen = Kitchen::Instance();
    // The name is captured by value because the callback runs after this function has returned.
    // The piece is looked up at that moment, first as a group of machines and then as a single
    // one.
    kitchen.After(kDrinkDelay, [&kitchen, station] {
        if (auto* taps = kitchen.Piece<MultiMachineController>(station)) {
            taps->ServeFood();
        } else {
            kitchen.Piece<Machine>(station)->ServeFood();
        }
    });
}

// The advice arrives with the recipe picture and the deaf time already set; only what differs for
// a drink is filled in.
std::vector<TutorialStep> WaterFoodTutorialPanel(Advice advice, const Spot& order, const std::string& station) {
    advice.text = Tr("tut_new_drink");
    advice.spot = SpotOfPiece(station);
    advice.alsoLit = {order};
    return {{.advice = advice, .action = [station] { ServeDrinkSoon(station); }}};
}

// Here the order is the main spot and the source is lit beside it, the reverse of a drink, because
// the step is read and its tap serves nothing.
std::vector<TutorialStep> CommonFoodTutorialPanel(Advice advice, const Spot& order, const std::string& source,
                                                  const KitchenFood& dish) {
    advice.text = Tr(dish.ingredientIds.size() > 1 ? "tut_new_dish" : "tut_new_plain_dish");
    advice.spot = order;
    advice.alsoLit = {SpotOfPiece(source)};
    advice.gesture = Gesture::Read;
    std::vector<TutorialStep> steps{{.advice = advice}};
    if (const KitchenPlate* peel = PeelOf(Kitchen::Instance().Data(), dish)) steps.push_back(BakingStep(*peel));
    return steps;
}

}  // namespace

void ConditionTutorialPanelController::Spawn(Phrase text, Spot control, const std::string& picture) {
    ShowInLevel({{.advice = {.text = std::move(text),
                             .spot = std::move(control),
                             .gesture = Gesture::Read,
                             .mood = ChefMood::Think,
                             .illustration = Pictured(picture),
                             .deafSeconds = kConditionDeafSeconds}}});
}

void HeartTutorialPanel::Spawn(Vec3 heartPosition) {
    // The first step has no spot, only the picture of a heart; the second has no text and lights
    // the real one.
    ShowInLevel({{.advice = {.text = Tr("tut_heart_1"),
                             .gesture = Gesture::Read,
                             .illustration = Pictured("icons/heart"),
                             .deafSeconds = kSurpriseSeconds}},
                 {.advice = {.spot = SpotAround(heartPosition, kHeartSize), .sound = "sfx/heart"}}});
}

void FoodTutorialPanel::Spawn(int foodId, Vec3 orderPosition) {
    const KitchenData& kitchen = Kitchen::Instance().Data();
    const KitchenFood& dish = *kitchen.FindFood(foodId);
    const std::string& source = SourceOf(kitchen, dish.ingredientIds.back());
    // The picture is drawn later and holds references into the kitchen's data, not copies, so that
    // data must outlive the hint.
    const Advice recipe{.illustration = [&kitchen, &dish](Node& place) { DrawRecipe(place, kitchen, dish); },
                        .deafSeconds = kSurpriseSeconds};
    const Spot order = SpotAround(orderPosition, kOrderSize);
    // Null when the source is not a station, as with a topping or a holder; the hint is then the
    // common one.
    const KitchenStation* station = kitchen.FindStation(source);
    if (station && station->stationClass == StationClass::Water) {
        ShowInLevel(WaterFoodTutorialPanel(recipe, order, source), false);
    } else {
        ShowInLevel(CommonFoodTutorialPanel(recipe, order, source, dish));
    }
}

void FoodTossTutorialPanel::Spawn(Machine& burnMachine) {
    const Advice advice{.text = Tr("tut_toss"),
                        .spot = SpotOfPiece(burnMachine.GetNode().name),
                        .gesture = Gesture::DoubleTap,
                        .mood = ChefMood::Sad};
    // The action keeps a reference to the machine until the double tap comes, so it is handed over
    // through the machine's Guard.
    ShowInLevel({{.advice = advice, .action = burnMachine.Guard([&burnMachine] { burnMachine.TossFood(); })}}, false);
}

void PlayBtnTutorialPanel::Spawn() {
    const auto play = [] {
        LogEvent("tut_playbtn_click");
        if (auto* levels = Find<LevelSelectorController>()) levels->OnClickPlay();
    };
    const TutorialStep step{.wait = Seconds(kPlayButtonDelay),
                            .advice = {.text = Tr("tut_play_button"), .spot = SpotOfControl("Play")},
                            .action = play};
    // Goes to the runner directly: the check in ShowInLevel asks for a running GameController, and
    // this hint belongs to the menu.
    TutorialRunner::Begin(Scenes::ActiveRoot(), {.place = TutorialPlace::Menu, .steps = {step}}).GetNode().name =
        "PlayBtnTutorial";
}

}  // namespace zestora
