// Turns a wave's two texts into one order for each customer. The percentages fix how often each dish is ordered;
// only who orders it is random.
//
//     wave      "12_3_111"         customers joined by "_", one digit for the type of each dish they order
//     percents  "1100_50-1115_20"  a dish's share of its type; the dishes that are not named split the rest
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zestora {

constexpr int kDishTypes = 4;
constexpr std::size_t kMaxOrders = 3;  // of one customer

// The unlocked dishes of types 1 to 4.
using DishesByType = std::array<std::vector<int>, kDishTypes>;

class OrderFactory {
public:
    // The last `skippedCustomers` of the wave get no order. What a faulty wave cannot have is left out.
    OrderFactory(std::string_view wave, std::string_view spawnPercent, DishesByType unlocked, int skippedCustomers = 0);

    // The first rule that the texts break, if any.
    static std::optional<std::string> FindFault(std::string_view wave, std::string_view spawnPercent,
                                                const DishesByType& unlocked);

    std::vector<std::vector<int>> orders;

private:
    struct Stock {
        int foodId;
        int copies;
    };

    std::optional<int> GetFoodIdByType(int type);

    std::array<std::vector<Stock>, kDishTypes> dishs;
};

}  // namespace zestora
