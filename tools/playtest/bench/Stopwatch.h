// Times and memory, as the system counts them.
#pragma once

#include <functional>
#include <vector>

namespace zestora {

// What the calling thread has used so far; other programs' load does not count.
double ThreadCpuMs();
// The time that passes while the action runs.
double WallMs(const std::function<void()>& action);
double Percentile(std::vector<double> samples, int percent);

double ResidentMb();
double PeakResidentMb();

}  // namespace zestora
