// The dishes of a restaurant with the level at which each enters, and waves of customers who order them.
#pragma once

#include <string>
#include <vector>

namespace zestora {

struct KitchenData;
struct Plan;
struct RestaurantData;

// The two texts of a level's column.
struct Wave {
    std::string customers;
    std::string percents;
};

class Menu {
public:
    struct Dish {
        std::string name;  // "Toast+Jam"
        int id = 0;
        int type = 0;  // its number of ingredients
        int unlocks = 1;
        int enters = 1;
        bool burns = false;
    };

    // Throws when the plan names an unknown dish, or a dish would be ordered before it can be made.
    Menu(const KitchenData& kitchen, const RestaurantData& restaurant, const Plan& plan);

    // Their names, joined by commas.
    std::string NewAt(int levelId) const;
    bool CanBurnAt(int levelId) const;
    // New dishes are ordered most. The same arguments give the same wave.
    Wave MakeWave(int levelId, int customers, double dishesEach, unsigned seed) const;

private:
    std::vector<int> ShareOut(int levelId, int orders) const;
    std::string Percents(int levelId, const std::vector<int>& copies) const;

    std::vector<Dish> dishes;  // in the kitchen's order
};

}  // namespace zestora
