#include "engine/core/Random.h"

#include <random>

#include "engine/Engine.h"

namespace zestora::Random {
namespace {

struct Source {
    std::mt19937_64 generator{Engine::Current().Options().seed};
};

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
std::uint64_t Next() { return Engine::Current().Module<Source>().generator(); }

}  // namespace

int Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Float(float min, float max) { return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24)); }

Vec2 Offset(float reach) {
    const float x = Float(-reach, reach);
    return {x, Float(-reach, reach)};
}

}  // namespace zestora::Random
