#include "engine/audio/Limiter.h"

#include <cmath>

namespace zestora {
namespace {

constexpr float kCeiling = 0.95f * INT16_MAX;
// Per sample: the gain is most of the way back after a quarter of a second of stereo.
constexpr float kRecovery = 1e-4f;

}  // namespace

void Limiter::Apply(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        gain += (kHeadroom - gain) * kRecovery;
        if (const auto level = static_cast<float>(std::abs(sample)); level * gain > kCeiling) gain = kCeiling / level;
        sample = static_cast<std::int16_t>(std::lround(sample * gain));
    }
}

}  // namespace zestora
