/*
 * Passes each trigger through three gates in turn: level, count and time. The time window is only
 * read here; RestartWindow moves it.
 */
#include "store/ads/InterstitialPacing.h"

namespace zestora {
namespace {

constexpr int kNeverAtPause = -1;

}  // namespace

bool InterstitialPacing::OnTrigger(int chapter, int level, InterstitialTrigger trigger, double now) {
    if (chapter <= condition.Chap && level < condition.Level) return false;
    if (trigger == InterstitialTrigger::Pause && condition.PauseCount == kNeverAtPause) return false;

    const std::array limits{condition.PauseCount, condition.WinCount, condition.FailCount};
    const auto index = static_cast<std::size_t>(trigger);
    // With a limit of 2, two triggers are counted and refused, and the third goes on to the time
    // check.
    if (counts[index] < limits[index]) {
        ++counts[index];
        return false;
    }
    // The count is spent even if the time check then refuses.
    counts[index] = 0;
    return now - lastAttempt > condition.TimeCheck;
}

}  // namespace zestora
