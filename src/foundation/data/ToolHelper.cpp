/*
 * Writes a countdown as text: WithinDay reduces the seconds to whole ones below a day, and the
 * TimeStamps functions split them.
 */
#include "foundation/data/ToolHelper.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/data/TimeStamps.h"

namespace zestora {
namespace {

float WithinDay(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<float>(std::floor(std::fmod(seconds, kSecondsPerDay)))
                                                 : 0;
}

}  // namespace

std::string ToolHelper::GetTextTime(double seconds) {
    const float time = WithinDay(seconds);
    return fmt::format("{:02}:{:02}:{:02}", GetHours(time), GetMinutes(time), GetSeconds(time));
}

std::string ToolHelper::GetTextTimeLimit(double seconds, bool isShowSeconds) {
    const float time = WithinDay(seconds);
    const std::string text = fmt::format("{}h{:02}m", GetHours(time), GetMinutes(time));
    return isShowSeconds ? fmt::format("{}{:02}s", text, GetSeconds(time)) : text;
}

}  // namespace zestora
