// Plates, toppings, and the stations that serve customers themselves.
#include "level/loop/GameController.h"
#include "stations/base/MachineClockController.h"
#include "stations/machines/DrinkMachines.h"
#include "stations/machines/PizzaMachine.h"
#include "tests/stations/SmallKitchen.h"

namespace zestora {
namespace {

using enum MachineStates;
using testing::ElementsAre;
using testing::IsEmpty;

struct Serving : SmallKitchen {
    // The extra keys go into Herb's entry alone, so a test can vary how that one topping behaves.
    // The default level 2 shows two plates. Rare belongs to no dish here and is locked as well.
    void OpenWithToppings(const std::string& herbKeys, int level = 2) {
        Open({.stations = StationEntry("Bread"),
              .plates = PlatesEntry(),
              .holders = kHolder,
              .toppings = ToppingEntry("Sauce", -400) + "," + ToppingEntry("Herb", -150, herbKeys) + "," +
                          ToppingEntry("Rare", 100),
              .dishes = R"(["Base", "Sauce"], ["Base", "Sauce", "Herb"])",
              .level = level});
    }
    // The tray lays Base on the plate, toppings go on there, and a tap on the plate hands the
    // result to the oven named "Unit". The plan keeps level 1, so there is one plate and baking
    // takes 6 seconds.
    void OpenPizzeria(ConditionKind condition = ConditionKind::None) {
        const std::string tray =
            R"({"name": "Tray", "class": "Bun", "makes": "Base", "plates": "Plate", "picture": "bread_box", "at": [0, -455]})";
        Open({.stations = tray + "," + StationEntry("Pizza", ""),
              .plates = PlatesEntry(R"("class": "Pizza", "machine": 200, "oven": "Unit")"),
              .toppings = ToppingEntry("Sauce", -500) + "," + ToppingEntry("Herb", -250),
              .dishes = R"(["Base", "Sauce"], ["Base", "Sauce", "Herb"])",
              .isEvent = true,
              .condition = condition});
    }
    void TapAll(std::initializer_list<const char*> names) {
        // A failed ASSERT returns from this helper alone: the remaining names are not tapped, but
        // the calling test runs on.
        for (const char* name : names) ASSERT_TRUE(game.Tap(name)) << name;
    }
    // A piece counts as hopping if its z is negative three frames after the tap. All four names
    // are looked up without a null check, so this needs the kitchen of OpenWithToppings; the
    // pizzeria has no Box.
    std::vector<std::string> Hopping() {
        game.Frames(3);
        std::vector<std::string> names;
        for (const char* name : {"Plate1", "Plate2", "Box", "Sauce"}) {
            if (Kitchen::Instance().FindPiece(name)->z < 0) names.push_back(name);
        }
        return names;
    }
    static const std::vector<int>& Thrown() { return GameController::Instance().Score().throwFoods; }
};

TEST_F(Serving, AToppingGoesOnTheFirstDishThatTakesIt) {
    OpenWithToppings("");
    EXPECT_FALSE(game.CanTap("Rare"));
    Plate(1).StoreCookedFood(kBase);
    Plate(2).StoreCookedFood(kWithSauce);
    EXPECT_FALSE(Plate(1).StoreCookedFood(kBase));
    // Herb passes over Plate1, as 1000 + 10 = 1010 is no dish, and makes 1001 + 10 = 1011 on
    // Plate2. Sauce then turns the 1000 on Plate1 into 1001.
    TapAll({"Herb", "Sauce"});
    EXPECT_THAT(Plates(), ElementsAre(kWithSauce, kWithSauceAndHerb));
    EXPECT_THAT(Hopping(), IsEmpty());

    Order({kWithSauceAndHerb});
    game.Tap("Plate2");
    EXPECT_FALSE(IsWanted(kWithSauceAndHerb));
    // Nobody ordered 1001, so these taps cannot serve it, and 0.55 seconds apart they do not throw
    // it away either. The next tap follows the second one at once, and that pair does.
    TapTwice("Plate1", 0.55);
    EXPECT_THAT(Plates(), ElementsAre(kWithSauce, 0));
    game.Tap("Plate1");
    EXPECT_THAT(Plates(), ElementsAre(0, 0));
    EXPECT_THAT(Thrown(), ElementsAre(kWithSauce));
}

TEST_F(Serving, AToppingThatFitsNowherePointsAtWhatIsMissing) {
    struct Row {
        const char* keys;
        bool isFirstPlateFull;
        std::vector<std::string> hopping;
    };
    // With no dish begun, the hop points at the first plate. Once Base is there, it points at the
    // holder if Herb names one, otherwise at the next empty plate. A "needs" key wins over the
    // holder. The Asparagus class points at nothing unless it has "needs".
    for (const Row& row : {Row{R"("holder": "Box")", false, {"Plate1"}}, Row{R"("holder": "Box")", true, {"Box"}},
                           Row{"", true, {"Plate2"}}, Row{R"("holder": "Box", "needs": "Sauce")", true, {"Sauce"}},
                           Row{R"("class": "Asparagus")", false, {}},
                           Row{R"("class": "Asparagus", "needs": "Sauce")", false, {"Sauce"}}}) {
        // Opening anew for each row clears the plates and ends the hops of the row before.
        OpenWithToppings(row.keys);
        if (row.isFirstPlateFull) Plate(1).StoreCookedFood(kBase);
        game.Tap("Herb");
        EXPECT_EQ(Hopping(), row.hopping) << row.keys;
    }
}

TEST_F(Serving, AutoServeHandsOnOnlyWhatIsOrdered) {
    OpenWithToppings("", 3);
    Activate(ItemType::AutoServe);
    for (int plate = 1; plate <= 3; ++plate) Plate(plate).StoreCookedFood(kWithSauce);
    // Three plates hold 1001 but just two of the ordered dishes are 1001. The order for 1011 must
    // not take the third plate, so that one stays full.
    Order({kWithSauce, kWithSauceAndHerb, kWithSauce});
    game.Wait(1);
    EXPECT_THAT(Plates(), ElementsAre(0, 0, kWithSauce));
    EXPECT_TRUE(IsShown("AutoServeEffect"));
}

TEST_F(Serving, FewPlatesStandWhereTheyAreAligned) {
    const std::string plates = PlatesEntry(R"("machine": 200, "align": [[1, -220], [2, -220], [3, -220]])");
    // The x values 1, 2 and 3 tell which "align" entry was used. One plate takes the first entry,
    // two plates take the second and third, and three stand at their own places. At level 1 the
    // hidden Plate2 keeps its own -350.
    const std::pair<float, float> kFirstTwo[] = {{1, -350}, {2, 3}, {-600, -350}};
    for (int level = 1; level <= 3; ++level) {
        Open({.stations = StationEntry("Bread"), .plates = plates, .holders = kHolder, .level = level});
        EXPECT_EQ(std::pair(Plate(1).GetNode().position.x, Plate(2).GetNode().position.x), kFirstTwo[level - 1]);
    }
}

TEST_F(Serving, WaterWaitsForAnOrderAndPoursTheNextAtOnce) {
    Open({.stations = UnitsEntry("Water", ""), .level = 2});
    game.Wait(25);
    game.Tap("Unit");
    // A tap without an order leaves the finished glass where it is.
    EXPECT_EQ(Unit("Unit1").State(), Completed);
    EXPECT_FALSE(IsShown("Unit3"));

    Order({kBase, kBase, kBase});
    game.Tap("Unit");
    EXPECT_EQ(Unit("Unit1").State(), Working);
    EXPECT_EQ(Unit("Unit2").State(), Completed);
    Activate(ItemType::AutoServe);
    // Two orders are left after the tap. Unit2 is ready for one, and Unit1 needs 4.5 seconds at
    // level 2 to refill for the other, which fits into these 5.
    game.Wait(5);
    EXPECT_FALSE(IsWanted(kBase));
}

TEST_F(Serving, WineKeepsAGlassForEachLevelAndRestartsWithEveryServe) {
    Open({.stations = StationEntry("Wine", R"("slots": [[-80, 0], [0, 0], [80, 0]])"), .level = 3});
    const WineMachine& cask = *Kitchen::Instance().Piece<WineMachine>("Unit");
    game.Wait(3.2);
    TapTwice("Unit", 0.1);
    EXPECT_EQ(cask.ReadyGlasses(), 3);

    Order({kBase, kBase});
    TapTwice("Unit", 2);
    EXPECT_EQ(cask.ReadyGlasses(), 1);
    // The serves were 2 seconds apart. Had the clock run on from the first, about 1 second would
    // remain; the full 3 show that the second serve restarted it.
    EXPECT_NEAR(SecondsUntil(Completed), 3, 0.1);
    game.Frames();
    // One completed round fills the cask from 1 glass to 3, not by a single glass.
    EXPECT_EQ(cask.ReadyGlasses(), 3);
}

TEST_F(Serving, TheOvenServesThePizzaItBakedWhateverThePlateDoesMeanwhile) {
    OpenPizzeria();
    TapAll({"Tray", "Plate1"});
    EXPECT_EQ(Unit().State(), Standby) << "bare dough is not baked";
    game.Wait(0.3);
    // The first Sauce makes 1001, which the tap on Plate1 sends to the oven. The second round
    // builds 1011 on the same plate while the first bakes, so oven and plate hold different foods
    // from here on.
    TapAll({"Sauce", "Plate1", "Tray", "Sauce", "Herb"});
    game.Wait(0.3);
    // The oven is busy, so these taps cannot send the second pizza in, and it stays on the plate
    // until the quick tap that follows throws it away.
    TapTwice("Plate1", 0.3);
    EXPECT_THAT(Plates(), ElementsAre(kWithSauceAndHerb));
    game.Tap("Plate1");
    EXPECT_THAT(Thrown(), ElementsAre(kWithSauceAndHerb));

    SecondsUntil(Completed);
    game.Tap("Unit");
    EXPECT_EQ(Unit().State(), Completed);
    Order({kWithSauce});
    game.Tap("Unit");
    // The oven goes back to Standby after serving and not to Working, since it needs a new pizza
    // from the plate.
    EXPECT_EQ(Unit().State(), Standby);
    EXPECT_FALSE(IsWanted(kWithSauce));
}

TEST_F(Serving, BoostersActOnTheOvenAndNotOnItsPlate) {
    OpenPizzeria();
    Activate(ItemType::AutoServe);
    Activate(ItemType::Anti_OverCook);
    Order({kWithSauce});
    TapAll({"Tray", "Sauce"});
    game.Wait(1);
    // The unbaked pizza already has the ordered id 1001, so an id match alone would let AutoServe
    // hand it over. It has to wait for the oven.
    EXPECT_TRUE(IsWanted(kWithSauce));
    game.Tap("Plate1");
    SecondsUntil(Completed);
    EXPECT_FALSE(Unit().ActiveClock()->ShowsAntiClock());
    game.Frames();
    EXPECT_FALSE(IsWanted(kWithSauce));
}

TEST_F(Serving, ABurnedPizzaThatIsBroughtBackCanBeServed) {
    OpenPizzeria();
    TapAll({"Tray", "Sauce", "Plate1"});
    SecondsUntil(Burned);
    Kitchen::Instance().Piece<PizzaMachine>("Unit")->BackToWorkingStatus();
    // The pizza comes back with the whole 15 seconds it has before burning, the same span that
    // follows the 6 seconds of baking.
    EXPECT_EQ(Unit().TimeRemain(), 15);
    Order({kWithSauce});
    game.Tap("Unit");
    EXPECT_FALSE(IsWanted(kWithSauce));
}

TEST_F(Serving, OnlyTheFirstBurnedPizzaBreaksTheCondition) {
    OpenPizzeria(ConditionKind::NoBurn);
    for (int pizza = 0; pizza < 2; ++pizza) {
        TapAll({"Tray", "Sauce", "Plate1"});
        EXPECT_NEAR(SecondsUntil(Burned), 6 + 15, 0.1);
        // Tossing the burned pizza empties the oven for the second round and enters 1001 among the
        // thrown foods, which is why that list ends with two entries.
        Unit().TossFood();
        game.Wait(5);
    }
    // The fixture collects burn and broken-condition messages in one list, so a single entry after
    // two burns rules out a second message of either kind.
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_THAT(Thrown(), ElementsAre(kWithSauce, kWithSauce));
}

}  // namespace
}  // namespace zestora
