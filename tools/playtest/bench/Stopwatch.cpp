/*
 * Reads the thread's CPU clock, a steady wall clock and the process status of Linux, and gives
 * milliseconds or megabytes.
 */
#include "playtest/bench/Stopwatch.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

namespace zestora {
namespace {

// The field must include its colon, as the words are compared whole. A value of 2048 kB gives 2; a
// missing field gives 0.
double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

}  // namespace

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double WallMs(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, int percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // Rounds the index down: of 60 samples, percent 99 gives 59 * 99 / 100 = 58, the second
    // largest.
    return samples[(samples.size() - 1) * percent / 100];
}

double ResidentMb() { return StatusMb("VmRSS:"); }

double PeakResidentMb() { return StatusMb("VmHWM:"); }

}  // namespace zestora
