// The stations that a holder fills and a tap empties: cooking, burning, tossing, and the boosters that bend them.
#include "engine/anim/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Sprite.h"
#include "foundation/bus/MessageManager.h"
#include "level/loop/GameController.h"
#include "stations/base/MachineAnimationController.h"
#include "stations/base/MachineClockController.h"
#include "tests/stations/SmallKitchen.h"

namespace zestora {
namespace {

using enum MachineStates;
using testing::ElementsAre;
using testing::IsEmpty;
using Face = MachineClockController::Face;

// Seconds by which a measured time may be off, to allow for whole frames.
constexpr double kSlack = 0.1;

struct CookingCycle : SmallKitchen {
    static KitchenPlan Plan(const std::string& stationClass = "Bread") {
        return {StationEntry(stationClass), PlatesEntry(), kHolder};
    }
    // A grill adds sauce to the base that a tray puts on the plates.
    static KitchenPlan GrillPlan(const std::string& stationClass) {
        const std::string tray =
            R"({"name": "Tray", "class": "Bun", "makes": "Base", "plates": "Plate", "picture": "bread_box", "at": [0, -455]})";
        std::string grill = StationEntry(stationClass);
        // The first "Base" in the entry becomes "Sauce", so the grill makes the topping and the
        // tray makes what it lies on.
        grill.replace(grill.find("Base"), 4, "Sauce");
        return {tray + "," + grill, PlatesEntry(), kHolder, "", R"(["Base", "Sauce"])"};
    }
    // Starts the unit from its box, so the unit must be empty. It returns nothing because the
    // ASSERT macros need that, and a failed one leaves this helper but not the test that called
    // it.
    void CookUntil(MachineStates state) {
        ASSERT_TRUE(game.Tap("Box"));
        SecondsUntil(state);
        ASSERT_EQ(Unit().State(), state);
    }
    // The unit must have an active clock, as the pointer is followed unchecked.
    static const MachineClockController& Dial() { return *Unit().ActiveClock(); }
    static const LevelScore& Score() { return GameController::Instance().Score(); }
};

TEST_F(CookingCycle, EachClassDiffersOnlyAsItsRowSays) {
    struct Row {
        const char* stationClass;
        // Seconds from done to burned for a strong player.
        double strongPlayerBurnTime;  // 30 is as long as the test waits
        // Whether the unit itself can be tapped while its food cooks.
        bool takesTapsWhileCooking;
        int foodSkin;
    };
    for (const Row& row : {Row{"Bread", 12, false, 1}, Row{"WhippedCream", 12, true, 1}, Row{"Waffle", 12, false, 1},
                           Row{"Cake", 12, false, 2}, Row{"Croissant", 23, true, 1}, Row{"Lobster", 23, false, 1},
                           Row{"Stewchicken", 12, false, 1}, Row{"Sashimi", 30, false, 1}}) {
        SCOPED_TRACE(row.stationClass);
        KitchenPlan plan = Plan(row.stationClass);
        plan.level = 2;
        plan.tier = PlayerTier::Strong;
        Open(plan);
        EXPECT_EQ(Unit().animationController->GetSkin().foodLevel, row.foodSkin);

        ASSERT_TRUE(game.Tap("Box"));
        EXPECT_EQ(game.CanTap("Unit"), row.takesTapsWhileCooking);
        // A unit takes one filling at a time, so a second is refused while the first cooks.
        EXPECT_FALSE(Unit().FillIngredent());
        // 4.5 * 1.15 is 5.175 seconds, the same for each class in the table.
        EXPECT_NEAR(SecondsUntil(Completed), 4.5 * 1.15, kSlack);
        ASSERT_TRUE(game.Tap("Unit"));
        EXPECT_THAT(Plates(), ElementsAre(kBase, 0));

        // The first food went to a plate in time, so a second is cooked and left alone to measure
        // the burn.
        CookUntil(Completed);
        EXPECT_NEAR(SecondsUntil(Burned), row.strongPlayerBurnTime, kSlack);
    }
}

TEST_F(CookingCycle, TheClockWarnsBeforeTheFoodBurns) {
    // A weak player gets 23 seconds before the food burns, a normal one 15.
    for (const auto& [tier, burnTime] : {std::pair{PlayerTier::Normal, 15.0}, {PlayerTier::Weak, 23.0}}) {
        KitchenPlan plan = Plan();
        plan.tier = tier;
        Open(plan);
        CookUntil(Working);
        game.Frames();
        EXPECT_EQ(Dial().ActiveFace(), Face::Cooking);
        SecondsUntil(Completed);
        // The warning comes at three quarters of the burn time. With 15 seconds that is 11.25: at
        // 11.15 the dial still shows Burning, at 11.35 it shows Warning, and about 3.65 seconds
        // are left.
        game.Wait(burnTime * 0.75 - kSlack);
        EXPECT_EQ(Dial().ActiveFace(), Face::Burning);
        game.Wait(2 * kSlack);
        EXPECT_EQ(Dial().ActiveFace(), Face::Warning);
        EXPECT_NEAR(SecondsUntil(Burned), burnTime * 0.25 - kSlack, kSlack);
        EXPECT_EQ(Dial().ActiveFace(), Face::None);
    }
}

TEST_F(CookingCycle, FoodThatNoPlateTakesBurnsAndGoesOnlyOnAQuickSecondTap) {
    Open(Plan());
    // Fills the one plate in play, so the cooked food has nowhere to go. The tap is accepted but
    // the food stays and burns on time.
    Plate(1).StoreCookedFood(kBase);
    CookUntil(Completed);
    ASSERT_TRUE(game.Tap("Unit"));
    EXPECT_EQ(Plate(2).ActiveFood(), nullptr) << "a hidden plate takes nothing";
    EXPECT_NEAR(SecondsUntil(Burned), 15, kSlack);
    EXPECT_THAT(Score().burnedFoods, ElementsAre(kBase));

    // Taps 0.55 seconds apart are too slow to toss the food. The second of them still counts as
    // the first of a new pair, which the single tap that follows completes.
    TapTwice("Unit", 0.55);
    EXPECT_EQ(Unit().State(), Burned);
    game.Tap("Unit");
    EXPECT_EQ(Unit().State(), Standby);
    EXPECT_THAT(Score().throwFoods, ElementsAre(kBase));
}

TEST_F(CookingCycle, ABurnIsAnnouncedByTheLevelsCondition) {
    struct Row {
        KitchenPlan plan;
        ConditionKind condition;
        ZestoraMessageType type;
        // How far above the machine the notice appears. The height of -2.2 is the station's -220
        // in units of 100, so a lift of 1 gives -1.2.
        float lift;
        // Whether the notice carries the machine as its third argument; otherwise that is null.
        bool namesMachine;
    };
    using enum ZestoraMessageType;
    // A burn breaks NoBurn and is sent as a violation, while under NoToss it is just reported as
    // burned food. The rows are copied because each plan gets its condition set in the loop.
    for (Row row : {Row{Plan(), ConditionKind::NoToss, OnFoodBurned, 1, true},
                    Row{Plan(), ConditionKind::NoBurn, OnConditionViolate, 1, false},
                    Row{GrillPlan("Sausage"), ConditionKind::NoBurn, OnConditionViolate, 0, true}}) {
        row.plan.condition = row.condition;
        Open(row.plan);
        CookUntil(Burned);
        // One burn gives one notice. The check has to stop the test, since the lines below read
        // the first entry.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].type, row.type);
        EXPECT_EQ(notices[0].Int(0), static_cast<int>(row.condition));
        EXPECT_NEAR(notices[0].Position(1).y, -2.2 + row.lift, 1e-4);
        EXPECT_EQ(notices[0].Sender<Machine>(2), row.namesMachine ? &Unit() : nullptr);
    }
}

TEST_F(CookingCycle, AGrillAddsItsFoodToWhatLiesOnAPlate) {
    for (const char* stationClass : {"GrillPork", "Sausage"}) {
        Open(GrillPlan(stationClass));
        CookUntil(Completed);
        game.Tap("Unit");
        // With no bun on the plate the tap moves nothing, and the grill keeps its food. Once the
        // tray has put a Base there, the same food goes on top and the grill is free again.
        EXPECT_THAT(Plates(), ElementsAre(0));
        game.Tap("Tray");
        game.Tap("Unit");
        EXPECT_THAT(Plates(), ElementsAre(kWithSauce));
        EXPECT_EQ(Unit().State(), Standby);
    }
}

TEST_F(CookingCycle, InstantCookFinishesAtOnceAndLeavesNoSoundRunning) {
    Open(Plan());
    Activate(ItemType::Instant_Cook);
    // Emptied after the booster is switched on, so the list below holds the sounds of the cooking
    // alone. It must match exactly, and a cooking sound that had been started would show up in it.
    Audio::TakeHistory();
    game.Tap("Box");
    EXPECT_LT(SecondsUntil(Completed), kSlack);
    EXPECT_TRUE(IsShown("InstantCookEffect"));
    game.Wait(2.1);
    EXPECT_FALSE(IsShown("InstantCookEffect"));
    EXPECT_THAT(Audio::TakeHistory(), ElementsAre("sfx/tap", "sfx/place", "sfx/done"));
}

TEST_F(CookingCycle, AntiOvercookHoldsTheFoodEvenWhenBoughtLate) {
    Open(Plan());
    CookUntil(Completed);
    // 13 of the 15 seconds are gone when the booster comes, so without it the food would burn two
    // seconds into the ten that follow.
    game.Wait(13);
    Activate(ItemType::Anti_OverCook);
    Kitchen::Instance().OnAntiOvercookActive();
    game.Wait(10);
    EXPECT_EQ(Unit().State(), Completed);
    EXPECT_TRUE(Dial().ShowsAntiClock());

    game.Tap("Unit");
    // The sign goes with the food and returns with the next one, with no second call to the
    // kitchen: the booster lasts beyond the food it saved.
    EXPECT_FALSE(Dial().ShowsAntiClock());
    CookUntil(Completed);
    EXPECT_TRUE(Dial().ShowsAntiClock());
}

TEST_F(CookingCycle, ASecondChanceBringsBurnedFoodBackAndTheEndOfTheLevelFreezesIt) {
    Open(Plan());
    CookUntil(Burned);
    Kitchen::Instance().OnSecondChance();
    game.Frames();
    EXPECT_EQ(Unit().State(), Completed);
    // The food gets its full burn time again, not a remainder.
    EXPECT_NEAR(Unit().TimeRemain(), 15, kSlack);

    SendMessage({ZestoraMessageType::OnGameEnd});
    // Longer than the 15 seconds that were left, so food still on the clock would have burned. The
    // tap is ignored as well, and the plate stays empty.
    game.Wait(20);
    game.Tap("Unit");
    EXPECT_EQ(Unit().State(), Completed);
    EXPECT_THAT(Plates(), ElementsAre(0));
}

TEST_F(CookingCycle, APauseStopsTheFoodAndUnlessItHasAnAnimationOfItsOwnTheBody) {
    // Speed of the body's rig during the pause: Bread's is stopped at 0, while Waffle has its own
    // animation and runs on at 1. After the pause both must be at 1.
    for (const auto& [stationClass, bodySpeed] : {std::pair{"Bread", 0.f}, {"Waffle", 1.f}}) {
        Open({.stations = StationEntry(stationClass), .plates = PlatesEntry(), .holders = kHolder});
        const Rig& body = *Unit().GetNode().GetInChildren<Rig>();
        Unit().animationController->Pause();
        EXPECT_EQ(body.timeScale, bodySpeed) << stationClass;
        Unit().animationController->Resume();
        EXPECT_EQ(body.timeScale, 1);
    }
}

TEST_F(CookingCycle, ACrepeGriddleIsDrawnByItsNumberOfPlaces) {
    const std::string keys =
        R"("plates": "Plate", "group": "Crepe", "base": "plate", "baseAt": [550, -220], "showLocked": true)";
    // At level 2 two of the three units from machine 100 are open, so the drawing for two places
    // is used. From machine 300 none are, and the base has no picture.
    for (const auto& [machine, drawing] : {std::pair{100, "cafe/plate_2"}, {300, ""}}) {
        Open({.stations = UnitsEntry("Croissant", keys, machine),
              .plates = PlatesEntry(),
              .holders = kHolder,
              .level = 2});
        EXPECT_EQ(Kitchen::Instance().GetNode().FindChild("UnitBase")->Get<Sprite>()->PictureName(), drawing);
    }
}

TEST_F(CookingCycle, AGroupShowsTheUnitsThatThePlayerOwns) {
    Open({.stations = UnitsEntry("Croissant", R"("plates": "Plate", "lock": "egg", "tapTogether": true)"),
          .plates = PlatesEntry(),
          .holders = kHolder,
          .level = 2});
    EXPECT_FALSE(IsShown("Unit2Lock"));
    EXPECT_TRUE(IsShown("Unit3Lock"));
    // One tap more than there are open units: the third must not start the locked one.
    for (int tap = 0; tap < 3; ++tap) game.Tap("Box");
    EXPECT_EQ(Unit("Unit2").State(), Working);
    EXPECT_EQ(Unit("Unit3").State(), Standby);

    // The second unit was filled last, so the first is done by now too. The tap still empties only
    // one of them, though the group is tapped together.
    SecondsUntil(Completed, "Unit2");
    game.Tap("Unit");
    EXPECT_EQ(Unit("Unit1").State(), Standby);
    EXPECT_EQ(Unit("Unit2").State(), Completed);

    // With both the units and the plates locked, the lock picture takes the unit's place and no
    // plate is in play.
    Open({UnitsEntry("Croissant", R"("plates": "Plate", "lock": "egg")", 300), PlatesEntry(R"("machine": 300)"),
          kHolder});
    EXPECT_TRUE(IsShown("Unit1Lock"));
    EXPECT_FALSE(IsShown("Unit1"));
    EXPECT_THAT(Plates(), IsEmpty());
}

}  // namespace
}  // namespace zestora
