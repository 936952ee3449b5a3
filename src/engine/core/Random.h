// The running engine's seeded random numbers: the same seed gives the same game.
#pragma once

#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace zestora::Random {

// From `min` up to but not including `max`; `min` when the range is empty.
int Int(int min, int max);
float Float(float min, float max);
// Up to `reach` away from zero in x and in y.
Vec2 Offset(float reach);

// The range must not be empty.
template <class Range>
decltype(auto) Pick(Range& range) {
    return range[Int(0, static_cast<int>(std::size(range)))];
}

template <class Range>
void Shuffle(Range& range) {
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) std::swap(range[i], range[Int(0, i + 1)]);
}

}  // namespace zestora::Random
