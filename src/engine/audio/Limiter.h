// Keeps a crowded moment from clipping. Sounds are mixed quietly, so that their sum has room; the limiter brings the
// mix back up, and turns it down for a moment where it would not fit.
#pragma once

#include <cstdint>
#include <span>

namespace zestora {

class Limiter {
public:
    // Sounds are mixed at their volume divided by this.
    static constexpr int kHeadroom = 4;

    // Takes the stream piece by piece, in order.
    void Apply(std::span<std::int16_t> samples);

private:
    float gain = kHeadroom;
};

}  // namespace zestora
