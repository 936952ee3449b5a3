// The playtest bot works every station class, with no help but the kitchen's data.
#include <fmt/core.h>

#include <set>
#include <utility>

#include "engine/input/TapArea.h"
#include "engine/scene/Scenes.h"
#include "level/loop/GameController.h"
#include "playtest/bot/Bot.h"
#include "tests/stations/SmallKitchen.h"

namespace zestora {
namespace {

// Base with each choice of the two toppings. These are the items of a JSON list without its outer
// brackets, as the plan's other texts are.
constexpr char kToppedDishes[] = R"(["Base"], ["Base", "Sauce"], ["Base", "Herb"], ["Base", "Sauce", "Herb"])";

// A grill that adds Sauce to the buns of a tray, and Herb on top.
KitchenPlan GrillKitchen(const std::string& bunClass, const std::string& grillClass) {
    // The doubled braces are fmt's way to write a single one. Each dish needs Sauce, so a bun
    // alone is no dish and the tray and the grill both have to be worked.
    return {
        .stations = fmt::format(
            R"({{"name": "Tray", "class": "{}", "machine": 200, "makes": "Base", "plates": "Plate", "picture": "bread_box", "at": [100, -460]}},
               {{"name": "Unit", "class": "{}", "machine": 100, "makes": "Sauce", "plates": "Plate", "picture": "toaster",
                 "at": [[300, -220], [550, -220], [800, -220]]}})",
            bunClass, grillClass),
        .plates = PlatesEntry(),
        .holders =
            R"({"name": "Box", "ingredient": "Sauce", "picture": "bread_box", "at": [520, -455], "feeds": "Unit"})",
        .toppings = ToppingEntry("Herb", -250),
        .dishes = R"(["Base", "Sauce"], ["Base", "Sauce", "Herb"])"};
}

// Builds the smallest kitchen in which the given class has dishes to make. Classes that need a
// partner, plates of their own or none at all are picked out by id; the others follow from how
// they start and deliver.
KitchenPlan KitchenFor(const StationClassInfo& info) {
    const std::string name(info.name);
    const std::string toppings = ToppingEntry("Sauce", -500) + "," + ToppingEntry("Herb", -250);
    // A class that starts in another way gets no box, so the bot cannot lean on one.
    const std::string holder = info.start == StationStart::Holder ? kHolder : "";
    using enum StationClass;
    switch (info.id) {
        // A grill and a bun tray are of use only together. Whichever is under test gets a fixed
        // partner: a grill works with the Bun tray, a tray with GrillPork.
        case GrillPork:
        case Sausage: return GrillKitchen("Bun", name);
        case Bun:
        case BurgerBunHolder: return GrillKitchen(name, "GrillPork");
        case Water: return {.stations = UnitsEntry(name, "")};
        case Wine: return {.stations = StationEntry(name, R"("slots": [[-80, -90], [0, -90], [80, -90]])")};
        case Yakitori:
            return {StationEntry(name, R"("plates": "Platter", "foodAt": [[0, 0], [-60, 0], [60, 0]])"),
                    R"({"name": "Platter", "class": "Yakitori", "picture": "plate", "at": [-100, -220],
                        "slots": [[-60, 8], [-30, 8], [0, 8], [30, 8], [60, 8]]})",
                    holder};
        // The station is the oven, and the plates are of class Pizza and name it as theirs. A tray
        // beside it supplies the Base that the toppings go on.
        case Pizza:
            return {.stations = StationEntry(name, "") + R"(, {"name": "Tray", "class": "Bun", "makes": "Base",
                                "plates": "Plate", "picture": "bread_box", "at": [100, -460]})",
                    .plates = PlatesEntry(R"("class": "Pizza", "machine": 200, "oven": "Unit")"),
                    .toppings = toppings,
                    .dishes = R"(["Base", "Sauce"], ["Base", "Sauce", "Herb"])",
                    .isEvent = true};
        case Miso: return {UnitsEntry(name), kOwnPlates, holder, toppings, kToppedDishes};
        default: break;
    }
    // A machine that fills its plates gets a single unit and plates of its own; the rest get a row
    // of units and the common plates.
    if (info.delivery == StationDelivery::FillsPlates)
        return {StationEntry(name), kOwnPlates, holder, toppings, kToppedDishes};
    return {UnitsEntry(name), PlatesEntry(), holder, toppings, kToppedDishes};
}

struct BotAtWork : SmallKitchen {
    // The loop is started by hand once the kitchen is open, and the bot then plays until the level
    // is decided.
    LevelOutcome Play(const KitchenPlan& plan) {
        Open(plan);
        GameController::Instance().ManualStartGameLoop();
        return PlayUntilDecided(game);
    }
    static const LevelScore& Score() { return GameController::Instance().Score(); }
};

TEST_F(BotAtWork, MakesEveryDishAtEveryStationClassAtAHumanPace) {
    for (const StationClassInfo& info : AllStationClasses()) {
        SCOPED_TRACE(info.name);
        KitchenPlan plan = KitchenFor(info);
        plan.level = 2;
        const LevelOutcome outcome = Play(plan);
        // The set drops repeats, so its size is the number of different foods served, which must
        // match the number of dishes in the kitchen. The parentheses matter: with braces it would
        // be a set of two iterators.
        const std::set served(Score().servedFoods.begin(), Score().servedFoods.end());
        const auto& foods = Kitchen::Instance().Data().foods;
        EXPECT_EQ(std::ssize(served), std::ranges::count(foods, true, &KitchenFood::isDish));
        EXPECT_GE(Score().servedFoods.size(), 15u);
        // Taps are held to 2.5 a second on average: a level of 60 seconds allows 150.
        EXPECT_LE(outcome.taps, 2.5 * outcome.seconds);
    }
}

TEST_F(BotAtWork, KeepsTheConditionThoughCustomersWalkOutOnIt) {
    for (const ConditionKind condition : {ConditionKind::NoBurn, ConditionKind::NoToss}) {
        for (const StationClass id : {StationClass::Bread, StationClass::GrillPork}) {
            KitchenPlan plan = KitchenFor(InfoOf(id));
            plan.level = 3;
            plan.condition = condition;
            // Short enough that some customers leave unserved, which is checked below. The bot
            // must accept that loss rather than burn or toss food to avoid it.
            plan.patience = 8;
            const LevelOutcome outcome = Play(plan);
            EXPECT_GT(outcome.unserved, 0);
            EXPECT_TRUE(outcome.keptCondition) << InfoOf(id).name << " " << static_cast<int>(condition);
        }
    }
}

TEST_F(BotAtWork, ClearsBurnedFoodAndCooksOn) {
    Open({StationEntry("Bread"), PlatesEntry(), kHolder});
    game.Tap("Box");
    // The food burns before the loop starts, so the bot finds it burned. The one thrown food
    // expected below is this one: the bot must clear it and then waste nothing more.
    SecondsUntil(MachineStates::Burned);
    GameController::Instance().ManualStartGameLoop();
    PlayUntilDecided(game);
    EXPECT_THAT(Score().throwFoods, testing::ElementsAre(kBase));
    EXPECT_FALSE(Score().servedFoods.empty());
}

TEST_F(BotAtWork, AnswersATutorialThatWantsADoubleTapAndThenPlays) {
    Open({StationEntry("Bread"), PlatesEntry(), kHolder});
    Node& overlay = Scenes::ActiveRoot().AddChild("TutorialTap").OnLayer(Layer::Overlay);
    // Half a second or more before any time the clock can show, so the first tap never passes for
    // the second of a pair.
    double lastTap = -1;
    overlay.Add<TapArea>(Vec2(4000, 4000)).onDown = [&] {
        // The exchange stores the time of this tap on either path, so a tap that comes too late
        // begins a new pair. Taps 0.6 seconds apart do nothing; a third one 0.2 seconds later ends
        // the tutorial.
        if (Time::Now() - std::exchange(lastTap, Time::Now()) >= 0.5) return;
        overlay.Destroy();
        GameController::Instance().ManualStartGameLoop();
    };
    // The loop starts only from the overlay's handler, so a gain is proof that the bot tapped
    // twice in time.
    EXPECT_GT(PlayUntilDecided(game).gain, 0);
}

TEST_F(BotAtWork, TurnsDownTheContinueWhenItHasLost) {
    Open({StationEntry("Bread"), PlatesEntry(), kHolder});
    GameController::Instance().ManualStartGameLoop();
    // An idle bot serves nobody and so loses. That the level has ended shows that the offer to go
    // on did not hold it up.
    const LevelOutcome outcome = Autoplay(game, {.isIdle = true});
    EXPECT_TRUE(outcome.hasEnded);
    EXPECT_FALSE(outcome.isWon);
    EXPECT_EQ(outcome.taps, 0);
}

}  // namespace
}  // namespace zestora
