/*
 * Each update closes the frame that the one before it opened, and adds its times to the running
 * sums from which Figures works out averages and the percentile.
 */
#include "playtest/bench/FrameMeter.h"

#include <algorithm>

#include "playtest/Driver.h"
#include "playtest/bench/Stopwatch.h"

namespace zestora {
namespace {

constexpr int kDrawnFrames = 60;
// Often enough for every picture of the scene to take its memory.
constexpr int kGlimpseEvery = 300;

}  // namespace

void FrameMeter::Update() {
    // The first update has no earlier mark to measure from, so it only sets one.
    if (lastCpuMs) {
        const double update = ThreadCpuMs() - *lastCpuMs;
        // Read before Prepare, so the real-time figure leaves drawing out, while frameMs includes
        // it.
        updateMs += update;
        drawCalls = std::max(drawCalls, display.Prepare().drawCalls);
        frameMs.push_back(ThreadCpuMs() - *lastCpuMs);

        const auto frame = std::ssize(frameMs);
        if (frame >= firstDrawn && drawnFrames < kDrawnFrames) {
            drawnMs += update + WallMs([this] { display.Present(); });
            ++drawnFrames;
        } else if (frame % kGlimpseEvery == 0) {
            display.Present();
        }
    }
    // Taken afresh after Present, whose cost thus falls into neither frame.
    lastCpuMs = ThreadCpuMs();
}

FrameFigures FrameMeter::Figures() const {
    const int frames = static_cast<int>(frameMs.size());
    return {.frames = frames,
            .frameCpuMsP99 = Percentile(frameMs, 99),
            .drawCalls = drawCalls,
            .timesRealTime = frames > 0 ? frames * Driver::kFrameSeconds * 1e3 / updateMs : 0,
            .softwareGlFps = drawnFrames > 0 ? drawnFrames * 1e3 / drawnMs : 0};
}

}  // namespace zestora
