// The stations that fill their plates themselves: batches, tea, skewers and buns.
#include "engine/audio/Audio.h"
#include "tests/stations/SmallKitchen.h"

namespace zestora {
namespace {

using enum MachineStates;
using testing::ElementsAre;
using testing::IsEmpty;

struct Batch : SmallKitchen {
    // Takoyaki and Miso are started from a box, so they alone get a holder. At level 2 two plates
    // are in play, which is why the tests expect pairs.
    void OpenWith(const std::string& stationClass, int level = 2) {
        const bool isFed = stationClass == "Takoyaki" || stationClass == "Miso";
        Open({.stations = StationEntry(stationClass),
              .plates = kOwnPlates,
              .holders = isFed ? kHolder : "",
              .level = level});
    }
};

TEST_F(Batch, EachClassStartsInItsOwnWayAndFillsEveryFreePlate) {
    struct Row {
        const char* stationClass;
        const char* startedBy;  // null: itself
        // Seconds from the end of cooking until the machine is in Standby again, on top of the
        // cooking time.
        double handOutDelay;
        int chimes;
        // Whether the machine accepts a new start while no plate is free.
        bool restartsWhenFull;
    };
    for (const Row& row : {Row{"Curry", "Unit", 0.1, 1, false}, Row{"IceCream", "Unit", 0.1, 1, true},
                           Row{"FrenchFried", "Unit", 0, 1, true}, Row{"Soup", nullptr, 0.1, 1, false},
                           Row{"Kachang", nullptr, 0.1, 1, false}, Row{"GreenTea", nullptr, 0.1, 1, false},
                           Row{"Takoyaki", "Box", 0.017, 2, true}, Row{"Miso", "Box", 0.017, 2, true}}) {
        SCOPED_TRACE(row.stationClass);
        OpenWith(row.stationClass);
        EXPECT_EQ(Unit().State(), row.startedBy ? Standby : Working);
        if (row.startedBy) game.Tap(row.startedBy);
        // Emptied here so that earlier rows do not count towards the chimes below.
        Audio::TakeHistory();
        const double cooking = Unit().TimeRemain();
        // The extra 0.01 and the tolerance allow for whole frames: a delay of 0.1 passes between
        // 0.09 and 0.13 seconds.
        EXPECT_NEAR(SecondsUntil(Standby) - cooking, row.handOutDelay + 0.01, 0.02);
        EXPECT_THAT(Plates(), ElementsAre(kBase, kBase));
        EXPECT_EQ(std::ranges::count(Audio::TakeHistory(), "sfx/done"), row.chimes);

        // With both plates full, a second start shows the difference. The machines that start
        // themselves get no tap, just two frames in which they must stay idle.
        if (row.startedBy) game.Tap(row.startedBy);
        game.Frames(2);
        EXPECT_EQ(Unit().State(), row.restartsWhenFull ? Working : Standby);
    }
}

TEST_F(Batch, SoupStartsAgainAsSoonAsABowlIsServed) {
    OpenWith("Soup");
    SecondsUntil(Standby);
    Order({kBase});
    // Serving the second bowl frees its plate, and a single frame later the pot is at work again
    // with no tap on it.
    game.Tap("Plate2");
    game.Frames();
    EXPECT_THAT(Plates(), ElementsAre(kBase, 0));
    EXPECT_EQ(Unit().State(), Working);
}

TEST_F(Batch, ALockedMachineIsHiddenOrIgnoresTaps) {
    // A locked machine shows in one of three ways. With "showLocked" it stays in view and takes
    // the tap, but nothing starts; with no key it is hidden; with a "lock" picture it is hidden
    // and "UnitLock" is shown.
    Open({StationEntry("IceCream", R"("plates": "Plate", "showLocked": true)", 300), kOwnPlates});
    ASSERT_TRUE(game.Tap("Unit"));
    EXPECT_EQ(Unit().State(), Standby);
    EXPECT_THAT(Plates(), IsEmpty());

    Open({StationEntry("Miso", R"("plates": "Plate")", 300), kOwnPlates, kHolder});
    EXPECT_FALSE(IsShown("Unit"));
    EXPECT_THAT(Plates(), IsEmpty());

    Open({StationEntry("Curry", R"("plates": "Plate", "lock": "egg")", 300), kOwnPlates});
    EXPECT_FALSE(IsShown("Unit"));
    EXPECT_TRUE(IsShown("UnitLock"));
}

TEST_F(Batch, EachMisoUnitFillsItsOwnBowl) {
    Open({.stations = UnitsEntry("Miso"), .plates = kOwnPlates, .holders = kHolder, .level = 2});
    // Filled directly rather than through the box, so that the second unit works while the first
    // stays idle. Just the second bowl may fill.
    Unit("Unit2").FillIngredent();
    SecondsUntil(Standby, "Unit2");
    EXPECT_THAT(Plates(), ElementsAre(0, kBase));
}

TEST_F(Batch, ATapOnGreenTeaServesACupAndRestartsTheBrew) {
    OpenWith("GreenTea");
    SecondsUntil(Standby);
    game.Tap("Unit");
    EXPECT_THAT(Plates(), ElementsAre(kBase, kBase)) << "nobody has ordered yet";

    Order({kBase, kBase});
    game.Tap("Unit");
    game.Wait(2);
    game.Tap("Unit");
    game.Frames();
    EXPECT_THAT(Plates(), ElementsAre(0, 0));
    EXPECT_FALSE(IsWanted(kBase));
    // The second tap started the brew over. Had it run on from the first tap, two seconds earlier,
    // about 2.5 seconds would be left.
    EXPECT_NEAR(Unit().TimeRemain(), 4.5, 0.1);
}

TEST_F(Batch, TheTeapotBrewsOnOnePlateAtATimeAndThenGoesBack) {
    OpenWith("Koucha", 3);
    const Node& pot = Unit().GetNode();
    EXPECT_EQ(pot.position, Plate(1).GetNode().position);
    // The pot stands over the plate it brews for, about a second for each. Shortly after the first
    // is done the plate is full and the pot has moved to the second.
    EXPECT_NEAR(SecondsUntil(Completed), 1, 0.1);
    game.Wait(0.2);
    EXPECT_THAT(Plates(), ElementsAre(kBase, 0, 0));
    EXPECT_EQ(pot.position, Plate(2).GetNode().position);

    game.Wait(3);
    EXPECT_THAT(Plates(), ElementsAre(kBase, kBase, kBase));
    EXPECT_EQ(pot.position, Vec2(300, -220));
    // With the three plates full there is nothing to brew for, so the pot, back at its own place,
    // refuses to start.
    EXPECT_FALSE(Unit().FillIngredent());
}

TEST_F(Batch, ASkewerPlateHoldsOneSkewerForEachLevelOfItsGrill) {
    const std::string platter = R"({"name": "Plate1", "class": "Yakitori", "picture": "plate", "at": [0, -220],
                                    "slots": [[-2, 0], [-1, 0], [0, 0], [1, 0], [2, 0]]})";
    const std::string grill = StationEntry("Yakitori", R"("plates": "Plate1", "foodAt": [[0, 0], [1, 0], [2, 0]])");
    // The x of the filled places at levels 1, 2 and 3. The platter has five places so that one,
    // two or three skewers can each lie evenly about its middle.
    const std::vector<float> kPlaces[] = {{0}, {-1, 1}, {-2, 0, 2}};
    for (int level = 1; level <= 3; ++level) {
        Open({.stations = grill, .plates = platter, .holders = kHolder, .level = level});
        game.Tap("Box");
        SecondsUntil(Standby);
        std::vector<float> places;
        // The plate's children are its places, and a place with a child of its own holds a skewer.
        for (const Node* place : Plate(1).GetNode().Children()) {
            if (!place->Children().empty()) places.push_back(place->position.x);
        }
        EXPECT_EQ(places, kPlaces[level - 1]);
    }

    // The kitchen is still that of level 3, with three skewers on the plate. A tap serves one
    // though two are ordered, leaving 2, and the booster serves the other, leaving 1.
    Order({kBase, kBase});
    game.Tap("Plate1");
    EXPECT_EQ(Plate(1).Portions(), 2);
    Activate(ItemType::AutoServe);
    game.Wait(1);
    EXPECT_EQ(Plate(1).Portions(), 1);
}

TEST_F(Batch, TheBunHolderRefillsAsManyPlatesAsItsLevel) {
    Open({.stations = StationEntry("BurgerBunHolder", R"("plates": "Plate")", 200),
          .plates = PlatesEntry(),
          .level = 2});
    // There are three plates but the holder is at level 2, so the third stays empty however long
    // it is given.
    game.Wait(1);
    EXPECT_THAT(Plates(), ElementsAre(kBase, kBase));
    EXPECT_EQ(Plate(3).ActiveFood(), nullptr);

    Order({kBase});
    game.Tap("Plate1");
    // The refill is not instant: the served plate is still empty after 0.2 seconds and full again
    // by 0.4.
    game.Wait(0.2);
    EXPECT_THAT(Plates(), ElementsAre(0, kBase));
    game.Wait(0.2);
    EXPECT_THAT(Plates(), ElementsAre(kBase, kBase));
}

}  // namespace
}  // namespace zestora
