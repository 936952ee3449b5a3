// Game time (scaled), real time (unscaled) and the wall clock of the running engine.
#pragma once

#include <chrono>

namespace zestora {

namespace Time {

double Now();
float Delta();
double RealNow();
float RealDelta();
long FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace Time

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

namespace Clock {

DateTime UtcNow();
// What a clock on the player's wall shows, as if that were universal time.
DateTime LocalNow();

}  // namespace Clock

}  // namespace zestora
