// An event's levels come in groups of five, each closed by a key box. The boxes are all that an event pays.
#pragma once

#include <optional>

#include "foundation/kit/Reward.h"

namespace zestora {

inline constexpr int kLevelsPerBox = 5;

// Counted from 0.
inline int GroupOf(int level) { return (level - 1) / kLevelsPerBox; }

// What the box after that level holds; nothing where no box stands.
std::optional<Reward> BoxRewardAfter(int level);

}  // namespace zestora
