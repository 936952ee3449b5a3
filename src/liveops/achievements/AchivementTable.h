// The achievements' names, and the configuration record that gives each its three targets and ruby rewards.
#pragma once

#include <string>
#include <vector>

namespace zestora {

class RecordIo;

inline constexpr int kAchievementTiers = 3;

// In the order of the table. Records name them by number: ServeToast is "Achivement_1", and Spare is "Achivement_0".
enum class AchivementID {
    ServeToast,
    WinStreak,
    ServeCoffee,
    ServeBurgers,
    ServeSoda,
    ServeHotDogs,
    ServeFries,
    ServeIceCream,
    ServeWaffles,
    ServeShakes,
    ServeDishes,
    WinWithAntiOvercook,
    WinWithDoubleCoin,
    WinWithInstantCook,
    Customers,
    GoldChanges,
    Combo3,
    Combo4,
    Combo5,
    WinWithAddCustomers,
    WinWithAddSeconds,
    Hearts,
    WinAllOfRestaurant1,
    WinAllOfRestaurant2,
    WinAllOfRestaurant3,
    WinAllOfRestaurant4,
    Spare,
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
