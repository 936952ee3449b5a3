// `bench`: what a frame, a scene load and a save cost.
#include "playtest/bench/Bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "engine/gfx/Display.h"
#include "foundation/data/DataController.h"
#include "playtest/Subcommand.h"

namespace zestora {
namespace {

constexpr int kFrames = 600;

struct Figures {
    double frameCpuMsP99 = 0;
    int drawCalls = 0;
    double sceneLoadMs = 0;
    double timesRealTime = std::numeric_limits<double>::max();
    double softwareGlFps = std::numeric_limits<double>::max();

    void TakeWorse(const Figures& other) {
        frameCpuMsP99 = std::max(frameCpuMsP99, other.frameCpuMsP99);
        drawCalls = std::max(drawCalls, other.drawCalls);
        sceneLoadMs = std::max(sceneLoadMs, other.sceneLoadMs);
        timesRealTime = std::min(timesRealTime, other.timesRealTime);
        softwareGlFps = std::min(softwareGlFps, other.softwareGlFps);
    }

    Report& AddTo(Report& report) const {
        return report.Add("frameCpuMsP99", frameCpuMsP99)
            .Add("drawCalls", drawCalls)
            .Add("sceneLoadMs", sceneLoadMs)
            .Add("timesRealTime", timesRealTime)
            .Add("softwareGlFps", softwareGlFps);
    }
};

template <class Action>
double Milliseconds(clockid_t clock, Action action) {
    timespec start{};
    timespec end{};
    clock_gettime(clock, &start);
    action();
    clock_gettime(clock, &end);
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

Figures Measure(const BenchScene& scene, const DriverOptions& options) {
    constexpr int kDrawnFrames = 120;
    Driver game(options);
    Display display;
    Figures figures;
    scene.prepare(game);
    display.Present();
    figures.sceneLoadMs = Milliseconds(CLOCK_MONOTONIC, [&] {
        scene.load(game);
        game.Frames();
        display.Present();
    });
    scene.warmUp(game);
    display.Present();

    std::vector<double> frames;
    for (int i = 0; i < kFrames; ++i) {
        frames.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID, [&] {
            game.Frames();
            figures.drawCalls = std::max(figures.drawCalls, display.Prepare().drawCalls);
        }));
    }
    figures.frameCpuMsP99 = Percentile(frames, 99);
    figures.softwareGlFps = kDrawnFrames * 1e3 / Milliseconds(CLOCK_MONOTONIC, [&] {
                                for (int i = 0; i < kDrawnFrames; ++i) display.Present();
                            });
    figures.timesRealTime =
        kFrames * Driver::kFrameSeconds * 1e3 / Milliseconds(CLOCK_THREAD_CPUTIME_ID, [&] { game.Frames(kFrames); });
    return figures;
}

double MeasureSave(DriverOptions options) {
    constexpr int kSaves = 51;
    const TempDir onDisk(std::filesystem::temp_directory_path());
    options.dataDir = onDisk.Path();
    const Driver game(options);
    DataController& data = DataController::Instance();
    data.LoadLocalData();
    std::vector<double> saves;
    for (int i = 0; i < kSaves; ++i) saves.push_back(Milliseconds(CLOCK_MONOTONIC, [&] { data.SaveData(false); }));
    return Percentile(saves, 50);
}

Report RunBench(const DriverOptions& common, const Subcommand::Arguments& /*arguments*/) {
    DriverOptions fresh = common;
    fresh.dataDir.clear();
    Figures worst;
    std::vector<Report> scenes;
    for (const BenchScene& scene : Registered<BenchScene>()) {
        const Figures figures = Measure(scene, fresh);
        worst.TakeWorse(figures);
        figures.AddTo(scenes.emplace_back().Add("name", scene.name));
    }
    Report report;
    worst.AddTo(report).Add("saveMs", MeasureSave(fresh));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return report.Add("peakRssMb", usage.ru_maxrss / 1024).Add("scenes", scenes);
}

const Register<Subcommand> kBench{{"bench", "Measures the busiest kitchen and the menu", {}, RunBench}};

}  // namespace
}  // namespace zestora
