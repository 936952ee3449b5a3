/*
 * Deals out the dishes of a wave in two steps. The constructor first counts how often each type is
 * asked for and splits that total over the type's unlocked dishes as a stock of copies. It then
 * walks the customers again and draws one copy from the stock for each digit. FindFault checks the
 * same texts strictly, while the constructor works around what it cannot use.
 */
#include "level/orders/OrderFactory.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "foundation/config/TextParts.h"

namespace zestora {
namespace {

constexpr int kWhole = 100;

using Percents = std::map<int, int>;

bool IsDishType(char digit) { return digit >= '1' && digit < '1' + kDishTypes; }

// Nothing when an entry is malformed or names a dish twice.
std::optional<Percents> ParsePercents(std::string_view text) {
    Percents percents;
    for (const std::string_view entry : SplitText(text, '-')) {
        if (entry.find('_') == std::string_view::npos) continue;
        const auto pair = ParseIntPair(entry);
        // The insert fails for a dish that is there already, which is how a duplicate is noticed.
        // An entry without an underscore was skipped above and does not count as malformed.
        if (!pair || pair->second > kWhole || !percents.insert(*pair).second) return std::nullopt;
    }
    return percents;
}

// What the named dishes leave over, and how many dishes share it. If four dishes include one at 50
// and one at 20 percent, percent is 30 and openDishes is 2. Named shares above 100 in total make
// percent negative.
struct Remainder {
    int percent = kWhole;
    int openDishes = 0;
};

Remainder RemainderOf(const std::vector<int>& dishes, const Percents& percents) {
    Remainder remainder;
    for (const int dish : dishes) {
        if (percents.contains(dish))
            remainder.percent -= percents.at(dish);
        else
            ++remainder.openDishes;
    }
    return remainder;
}

// Shares are cut to whole copies, and the last dish makes up the total.
std::vector<int> ShareOut(int total, const std::vector<int>& dishes, const Percents& percents) {
    const Remainder remainder = RemainderOf(dishes, percents);
    std::vector<int> copies;
    int given = 0;
    for (const int dish : dishes) {
        // For 7 orders of four dishes at 50 percent, 20 percent and two unnamed, the copies are 3,
        // 1, 1 and the remaining 2. The last dish takes the rest even if it has a percentage. The
        // division is reached for an unnamed dish alone, so openDishes is at least 1 there.
        const int share = copies.size() + 1 == dishes.size() ? total - given
                          : percents.contains(dish)          ? total * percents.at(dish) / kWhole
                                                    : total * remainder.percent / (kWhole * remainder.openDishes);
        // Percentages above 100 in total can push a share below zero, and a negative stock would
        // never count as used up.
        copies.push_back(std::max(0, share));
        given += copies.back();
    }
    return copies;
}

}  // namespace

OrderFactory::OrderFactory(std::string_view wave, std::string_view spawnPercent, DishesByType unlocked,
                           int skippedCustomers) {
    std::vector<std::string_view> customers = SplitText(wave, '_');
    // The subtraction is signed, so skipping more customers than there are gives an empty wave and
    // not a huge size. Trimming comes before the counting, so the stock covers just those who will
    // order.
    customers.resize(std::max<std::ptrdiff_t>(0, std::ssize(customers) - skippedCustomers));
    for (std::string_view& customer : customers) customer = customer.substr(0, kMaxOrders);

    // Percentages that cannot be parsed are dropped as a whole, and the dishes of each type then
    // split its orders evenly.
    const Percents percents = ParsePercents(spawnPercent).value_or(Percents{});
    for (int type = 0; type < kDishTypes; ++type) {
        int total = 0;
        for (const std::string_view customer : customers) total += std::ranges::count(customer, '1' + type);
        const std::vector<int> copies = ShareOut(total, unlocked[type], percents);
        for (std::size_t k = 0; k < copies.size(); ++k) dishs[type].push_back({unlocked[type][k], copies[k]});
    }

    for (const std::string_view customer : customers) {
        std::vector<int> order;
        for (const char digit : customer) {
            const auto dish = IsDishType(digit) ? GetFoodIdByType(digit - '0') : std::nullopt;
            if (dish) order.push_back(*dish);
        }
        // A customer with no usable dish adds no entry, so orders can be shorter than the wave and
        // later customers move up.
        if (!order.empty()) orders.push_back(std::move(order));
    }
}

// Every dish with a copy left is equally likely, however many it has.
std::optional<int> OrderFactory::GetFoodIdByType(int type) {
    std::vector<Stock>& pool = dishs[type - 1];
    // Used up dishes go before the draw, or one could be picked and its count fall below zero.
    std::erase_if(pool, [](const Stock& stock) { return stock.copies == 0; });
    if (pool.empty()) return std::nullopt;
    Stock& drawn = Random::Pick(pool);
    --drawn.copies;
    return drawn.foodId;
}

std::optional<std::string> OrderFactory::FindFault(std::string_view wave, std::string_view spawnPercent,
                                                   const DishesByType& unlocked) {
    for (const std::string_view customer : SplitText(wave, '_')) {
        if (customer.empty() || customer.size() > kMaxOrders || !std::ranges::all_of(customer, IsDishType)) {
            return fmt::format("\"{}\" is not one to three dish types from 1 to 4", customer);
        }
        for (const char digit : customer) {
            // The check above has passed each digit as 1 to 4, so this index stays inside the
            // array.
            if (unlocked[digit - '1'].empty()) return fmt::format("no dish of type {} is unlocked", digit);
        }
    }

    const auto percents = ParsePercents(spawnPercent);
    if (!percents) return fmt::format("\"{}\" does not give each dish one percentage", spawnPercent);
    for (int type = 0; type < kDishTypes; ++type) {
        if (RemainderOf(unlocked[type], *percents).percent < 0) {
            return fmt::format("the percentages of type {} add up to more than 100", type + 1);
        }
    }
    return std::nullopt;
}

}  // namespace zestora
