// The achievements' names, and the configuration record that gives each its three targets and ruby rewards.
#pragma once

#include <string>
#include <vector>

namespace zestora {

class RecordIo;

inline constexpr int kAchievementTiers = 3;

// In the order of the table. Beside each stands the name that the records and the texts know it by.
enum class AchivementID {
    ServeToast,           // Achivement_1
    WinStreak,            // Achivement_2
    ServeCoffee,          // Achivement_3
    ServeBurgers,         // Achivement_4
    ServeSoda,            // Achivement_5
    ServeHotDogs,         // Achivement_6
    ServeFries,           // Achivement_7
    ServeIceCream,        // Achivement_8
    ServeWaffles,         // Achivement_9
    ServeShakes,          // Achivement_10
    ServeDishes,          // Achivement_11
    WinWithAntiOvercook,  // Achivement_12
    WinWithDoubleCoin,    // Achivement_13
    WinWithInstantCook,   // Achivement_14
    Customers,            // Achivement_15
    GoldChanges,          // Achivement_16
    Combo3,               // Achivement_17
    Combo4,               // Achivement_18
    Combo5,               // Achivement_19
    WinWithAddCustomers,  // Achivement_20
    WinWithAddSeconds,    // Achivement_21
    Hearts,               // Achivement_22
    WinAllOfRestaurant1,  // Achivement_23
    WinAllOfRestaurant2,  // Achivement_24
    WinAllOfRestaurant3,  // Achivement_25
    WinAllOfRestaurant4,  // Achivement_26
    Spare,                // Achivement_0
};

std::string RecordName(AchivementID id);

struct AchivementDataDefault {
    std::string id;
    std::string AchivementName;
    std::string AchivementDes;
    std::vector<int> Target;
    std::vector<int> Reward;

    void Fields(RecordIo& io);
    void Validate() const;
};

struct AchivementDataDefaults {
    std::vector<AchivementDataDefault> Achivement;

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
