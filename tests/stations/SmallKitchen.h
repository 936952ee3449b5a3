// A fixture that builds small kitchens in the real game, on a configuration that is easy to reason about.
// Machine 100 cooks in 6, 4.5 and 3 seconds; 200 is the plates; 300 is locked. Both have one unit for each level.
// The dishes are Base (1000), Base + Sauce (1001) and Base + Sauce + Herb (1011). Ingredient Rare is locked.
#pragma once

#include "foundation/bus/Message.h"
#include "foundation/config/ItemType.h"
#include "foundation/config/LevelRules.h"
#include "stations/base/Machine.h"
#include "stations/kitchen/Kitchen.h"
#include "stations/plates/ServePlateController.h"
#include "tests/support/GameTest.h"

namespace zestora {

inline constexpr int kBase = 1000;
inline constexpr int kWithSauce = 1001;
inline constexpr int kWithSauceAndHerb = 1011;

struct KitchenPlan {
    std::string stations;
    std::string plates;
    std::string holders;
    std::string toppings;
    std::string dishes = R"(["Base"])";
    int level = 1;  // of every machine
    bool isEvent = false;
    ConditionKind condition = ConditionKind::None;
    PlayerTier tier = PlayerTier::Normal;
    int patience = 60;  // of the level's own customers

    std::string Text() const;
};

// Entries for a plan. The station is named "Unit" and makes Base; the plates are "Plate1" to "Plate3".
std::string StationEntry(const std::string& stationClass, const std::string& more = R"("plates": "Plate")",
                         int machine = 100);
std::string UnitsEntry(const std::string& stationClass, const std::string& more = R"("plates": "Plate")",
                       int machine = 100);
std::string PlatesEntry(const std::string& more = R"("machine": 200)");
std::string ToppingEntry(const std::string& ingredient, int x, const std::string& more = "");
inline const std::string kOwnPlates = PlatesEntry(R"("foodScale": 1)");
inline const std::string kHolder =
    R"({"name": "Box", "ingredient": "Base", "picture": "bread_box", "at": [520, -455], "feeds": "Unit"})";

struct AssetFolder {
    TempDir assets;
};

class SmallKitchen : private AssetFolder, public GameTest, private IMessageHandle {
protected:
    SmallKitchen();

    // Starts the game anew, in that kitchen.
    void Open(const KitchenPlan& plan);
    // Seats a customer who orders these, and waits until the order is shown.
    void Order(std::vector<int> dishes);
    void TapTwice(const std::string& name, double secondsApart);
    // How long it takes until the unit is in that state.
    double SecondsUntil(MachineStates state, const std::string& name = "Unit");

    static void Activate(ItemType booster);
    static bool IsWanted(int dish);
    static Machine& Unit(const std::string& name = "Unit") { return *Kitchen::Instance().Piece<Machine>(name); }
    static ServePlateController& Plate(int number);
    // The food on each plate that is shown; 0 for an empty one.
    static std::vector<int> Plates();
    static bool IsShown(const std::string& nodeName);

    std::vector<Message> notices;  // of burns and broken conditions

private:
    void Handle(const Message& message) override { notices.push_back(message); }
    void WriteAsset(const std::string& path, const std::string& text);

    int nextSeat = 0;
};

}  // namespace zestora
