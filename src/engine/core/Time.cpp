/*
 * Keeps the running engine's clocks in one Timeline module. Advance moves them all together, and
 * the Time and Clock functions read the result, so game time stands still between two calls of it.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/Engine.h"
#include "engine/core/Timeline.h"

namespace zestora {
namespace {

// A hitch, or a stay in the background, must not make the game jump.
constexpr double kLongestStep = 0.1;

Timeline& State() { return Engine::Current().Module<Timeline>(); }

}  // namespace

void Timeline::Advance(double realSeconds) {
    const double step = std::min(realSeconds, kLongestStep);
    ++frame;
    real += realSeconds;
    // Only the step is capped: a hitch of 0.5 s at scale 2 moves game time by 0.2 and real time by
    // the full 0.5, while realDelta reads 0.1.
    game += step * scale;
    realDelta = static_cast<float>(step);
    gameDelta = static_cast<float>(step * scale);
    wallElapsed += std::chrono::microseconds(std::llround(realSeconds * 1e6));
}

double Time::Now() { return State().game; }
float Time::Delta() { return State().gameDelta; }
double Time::RealNow() { return State().real; }
float Time::RealDelta() { return State().realDelta; }
long Time::FrameCount() { return State().frame; }
float Time::Scale() { return State().scale; }
// A negative scale becomes 0, which stops game time rather than reversing it.
void Time::SetScale(float scale) { State().scale = std::max(0.f, scale); }

DateTime Clock::UtcNow() {
    if (const auto& start = Engine::Current().Options().virtualNow) return *start + State().wallElapsed;
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

DateTime Clock::LocalNow() {
    const EngineOptions& options = Engine::Current().Options();
    const DateTime now = UtcNow();
    if (options.virtualNow) return now + options.virtualUtcOffset;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC: at +2 hours, 10:00 becomes 12:00.
    return now + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace zestora
