// The bound on every balance and counter of the save. Nobody plays that far, but a file or a server may say anything,
// and two counts within the bound can be added without overflow.
#pragma once

#include <algorithm>

namespace zestora {

constexpr int kLargestCount = 1'000'000'000;

constexpr int BoundedCount(int count) { return std::clamp(count, -kLargestCount, kLargestCount); }

}  // namespace zestora
