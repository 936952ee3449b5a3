/*
 * Turns a kitchen's dishes into the texts of who orders what at a level. The constructor settles
 * once when each dish can be made and when it enters, and the other methods read that list.
 * MakeWave fixes the number of orders, shares them among the dishes by weight, and writes the
 * result twice: as dish types dealt out to customers, and as the percentages of the dishes within
 * a type. Both texts come from the same copies, so they have to stay in step.
 */
#include "playtest/balance/Menu.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "foundation/config/RestaurantData.h"
#include "playtest/balance/Plan.h"
#include "stations/kitchen/KitchenData.h"

namespace zestora {
namespace {

constexpr int kMostOrders = 3;
constexpr int kLevelsOfNovelty = 3;

double WeightAt(const Menu::Dish& dish, int levelId) {
    const int age = levelId - dish.enters;
    if (age < 0) return 0;
    // Drinks and plain sides are few among many dishes, but go with any of them.
    const double weight = dish.type == 1 ? 1.3 : 1;
    if (dish.enters == 1 || age > kLevelsOfNovelty) return weight;
    return weight * (age == 0 ? 2.5 : 1.5);
}

// std::shuffle differs between libraries.
void Shuffle(auto& values, std::mt19937& random) {
    for (std::size_t i = values.size(); i > 1; --i) std::swap(values[i - 1], values[random() % i]);
}

// How many dishes each customer orders. The first asks for few.
std::vector<int> DealOrders(int customers, int orders, std::mt19937& random) {
    std::vector<int> sizes(customers, 1);
    // Drawing a customer who is already full uses up no order, so this ends only if orders is at
    // most kMostOrders for each customer. The clamp in MakeWave sees to that.
    for (int left = orders - customers; left > 0;) {
        int& size = sizes[random() % sizes.size()];
        if (size == kMostOrders) continue;
        ++size;
        --left;
    }
    std::iter_swap(sizes.begin(), std::ranges::min_element(sizes));
    return sizes;
}

Menu::Dish DescribeDish(const KitchenData& kitchen, const RestaurantData& restaurant, const KitchenFood& food) {
    Menu::Dish dish{.id = food.id, .type = static_cast<int>(food.ingredientIds.size())};
    int equipped = 1;
    for (const int id : food.ingredientIds) {
        dish.name += (dish.name.empty() ? "" : "+") + kitchen.FindIngredient(id)->name;
        dish.unlocks = std::max(dish.unlocks, restaurant.Ingredient(id).unlock);
        for (const KitchenStation& station : kitchen.stations) {
            if (station.ingredientId != id) continue;
            dish.burns |= station.Info().burns;
            if (station.machineId != 0) equipped = std::max(equipped, restaurant.Machine(station.machineId).unlock);
        }
    }
    // A dish may not unlock before the machines that its ingredients need, or customers could
    // order what cannot be cooked yet.
    if (equipped > dish.unlocks) {
        throw std::runtime_error(
            fmt::format("{} is unlocked at level {}, its machine only at {}", dish.name, dish.unlocks, equipped));
    }
    dish.enters = dish.unlocks;
    return dish;
}

}  // namespace

Menu::Menu(const KitchenData& kitchen, const RestaurantData& restaurant, const Plan& plan) {
    for (const KitchenFood& food : kitchen.foods) {
        if (food.isDish) dishes.push_back(DescribeDish(kitchen, restaurant, food));
    }
    // The plan can hold a dish back but not bring it forward. Its unlocks stays as it was, because
    // Percents goes by that and not by enters.
    for (const auto& [name, level] : plan.enters) {
        const auto dish = std::ranges::find(dishes, name, &Dish::name);
        if (dish == dishes.end()) throw std::runtime_error("the plan names the unknown dish " + name);
        if (level < dish->unlocks)
            throw std::runtime_error(fmt::format("{} is locked until level {}", name, dish->unlocks));
        dish->enters = level;
    }
    // One dish at level 1 also gives ShareOut something with a weight above zero at each later
    // level.
    if (NewAt(1).empty()) throw std::runtime_error("no dish can be ordered at level 1");
}

std::string Menu::NewAt(int levelId) const {
    std::string names;
    for (const Dish& dish : dishes) {
        if (dish.enters == levelId) names += (names.empty() ? "" : ", ") + dish.name;
    }
    return names;
}

bool Menu::CanBurnAt(int levelId) const {
    return std::ranges::any_of(dishes, [&](const Dish& dish) { return dish.burns && dish.enters <= levelId; });
}

Wave Menu::MakeWave(int levelId, int customers, double dishesEach, unsigned seed) const {
    std::mt19937 random(seed);
    // 8 customers at 1.5 dishes make 12 orders, and at 4 dishes they are held to 24.
    const int orders = std::clamp<int>(std::lround(customers * dishesEach), customers, customers * kMostOrders);
    const std::vector<int> copies = ShareOut(levelId, orders);
    std::string types;
    // One digit for each order, so a dish can have at most 9 ingredients.
    for (std::size_t i = 0; i < dishes.size(); ++i) types.append(copies[i], static_cast<char>('0' + dishes[i].type));
    Shuffle(types, random);

    Wave wave{.percents = Percents(levelId, copies)};
    std::size_t next = 0;
    // The sizes add up to the length of types, so each order is used once: "2112" dealt as 1 and 3
    // becomes "2_112".
    for (const int size : DealOrders(customers, orders, random)) {
        wave.customers += (next == 0 ? "" : "_") + types.substr(next, size);
        next += size;
    }
    return wave;
}

// Each order goes to the dish that is farthest behind its weight.
std::vector<int> Menu::ShareOut(int levelId, int orders) const {
    std::vector<int> copies(dishes.size());
    // Weights 2.5 and 1 share four orders as 3 and 1: the claims start at 5 and 2, and fall with
    // each copy given.
    const auto claim = [&](std::size_t i) { return WeightAt(dishes[i], levelId) / (copies[i] + 0.5); };
    for (int order = 0; order < orders; ++order) {
        // A tie stays with the dish that the search starts from, and that one changes with the
        // level.
        std::size_t best = levelId % dishes.size();
        for (std::size_t i = 0; i < dishes.size(); ++i) {
            if (claim(i) > claim(best)) best = i;
        }
        ++copies[best];
    }
    return copies;
}

// The game rounds each share down and gives the rest to the last dish of the type, so the shares are rounded up here.
std::string Menu::Percents(int levelId, const std::vector<int>& copies) const {
    constexpr int kAll = 100;
    std::map<int, int> ofType;
    std::map<int, int> given;
    for (std::size_t i = 0; i < dishes.size(); ++i) ofType[dishes[i].type] += copies[i];
    std::string text;
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        const Dish& dish = dishes[i];
        const int count = ofType[dish.type];
        if (dish.unlocks > levelId || count == 0) continue;
        // Three dishes with one copy each get 34, 34 and 32; the cap keeps a type from passing
        // 100. A dish that is unlocked but has not entered is listed with 0.
        const int percent = std::min(kAll - given[dish.type], (kAll * copies[i] + count - 1) / count);
        given[dish.type] += percent;
        text += fmt::format("{}{}_{}", text.empty() ? "" : "-", dish.id, percent);
    }
    return text;
}

}  // namespace zestora
