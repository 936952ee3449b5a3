/*
 * Sends a loud and then a quiet sine tone through one limiter and compares the last period of each
 * with the expected wave.
 */
#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zestora {
namespace {

TEST(Limiter, ALoudSumKeepsItsShapeAndQuietSoundComesBackToFullVolume) {
    constexpr int kPeriod = 100;
    Limiter limiter;
    // Gives the last period of a second of tone.
    const auto play = [&](double amplitude) {
        std::vector<std::int16_t> tone(900 * kPeriod);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            // Samples enter divided by kHeadroom, so a sum three times too loud still fits into 16
            // bits.
            tone[i] = static_cast<std::int16_t>(amplitude / Limiter::kHeadroom * std::sin(2 * M_PI * i / kPeriod));
        }
        limiter.Apply(tone);
        return std::vector(tone.end() - kPeriod, tone.end());
    };

    const auto loud = play(3.0 * INT16_MAX);
    const double peak = std::ranges::max(loud);
    EXPECT_GT(peak, 0.9 * INT16_MAX);
    for (int i = 0; i < kPeriod; ++i) EXPECT_NEAR(loud[i] / peak, std::sin(2 * M_PI * i / kPeriod), 0.02);

    // Uses the same limiter, which has to recover from the loud tone.
    EXPECT_NEAR(std::ranges::max(play(8000)), 8000, 20);
}

}  // namespace
}  // namespace zestora
