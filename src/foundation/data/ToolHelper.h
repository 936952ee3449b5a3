// The two text forms of the game's countdowns. Neither shows whole days, and a negative time reads as zero.
#pragma once

#include <string>

namespace zestora {

struct ToolHelper {
    static std::string GetTextTime(double seconds);                                   // "01:02:05"
    static std::string GetTextTimeLimit(double seconds, bool isShowSeconds = false);  // "1h05m", "1h05m09s"
};

}  // namespace zestora
