// `bench`: what a frame, a scene load and a save cost, and whether memory stays flat. Its own figures are the worst of
// any scene.
#include <algorithm>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/DataController.h"
#include "foundation/shell/SceneController.h"
#include "playtest/Subcommand.h"
#include "playtest/bench/BenchScenes.h"
#include "playtest/bench/FrameMeter.h"
#include "playtest/bench/Stopwatch.h"

namespace zestora {
namespace {

// The frame figures of one scene plus its load time; RunBench also uses it for the worst over all
// scenes.
struct Figures : FrameFigures {
    double sceneLoadMs = 0;

    // Costs keep the higher value and speeds the lower, while frames add up. The result can
    // therefore mix scenes: frames of 10 ms with 90 draw calls and of 8 ms with 120 give 10 ms and
    // 120.
    void TakeWorse(const Figures& other) {
        frames += other.frames;
        frameCpuMsP99 = std::max(frameCpuMsP99, other.frameCpuMsP99);
        drawCalls = std::max(drawCalls, other.drawCalls);
        sceneLoadMs = std::max(sceneLoadMs, other.sceneLoadMs);
        timesRealTime = std::min(timesRealTime, other.timesRealTime);
        softwareGlFps = std::min(softwareGlFps, other.softwareGlFps);
    }

    // Returns the report it was given, so that the caller can chain more figures onto it.
    Report& AddTo(Report& report) const {
        return report.Add("frames", frames)
            .Add("frameCpuMsP99", frameCpuMsP99)
            .Add("drawCalls", drawCalls)
            .Add("sceneLoadMs", sceneLoadMs)
            .Add("timesRealTime", timesRealTime)
            .Add("softwareGlFps", softwareGlFps);
    }
};

// Times the load first and the play after it, so that neither figure contains the other.
Figures Measure(Driver& game, Display& display, const BenchScene& scene) {
    // Every scene is entered from the loading screen, with none of its own pictures in memory yet.
    Time::SetScale(1);
    Scenes::Load(kLoadingScene);
    game.Frames();
    display.Present();
    scene.prepare(game);
    // The first frames and picture are timed too, so work that is put off until the scene is first
    // drawn still counts as loading. The preparation stays outside.
    const double loadMs = WallMs([&] {
        Scenes::Load(scene.scene);
        game.Frames();
        display.Present();
    });

    // Made only now, to keep the loading out of the frame figures. It sits among the persistent
    // nodes, so it has to be destroyed by hand, after its figures are read.
    FrameMeter& meter = Scenes::Persistent().Make<FrameMeter>("FrameMeter", display, scene.busyFrame);
    scene.play(game);
    const Figures figures{meter.Figures(), loadMs};
    meter.GetNode().Destroy();
    return figures;
}

// Changes scene as the game does, round and round. Gives what memory has grown by, from the same point of the first
// round to the end.
double MeasureGrowth(Driver& game, Display& display, const std::vector<BenchScene>& scenes, int changes) {
    constexpr int kFramesPerPicture = 12;
    auto& controller = SceneController::Instance();
    std::vector<double> resident;
    for (int change = 0; change < changes; ++change) {
        const BenchScene& scene = scenes[change % scenes.size()];
        scene.prepare(game);
        controller.LoadScene(scene.scene, true);
        while (controller.IsChanging()) {
            // Draws one picture for every twelve frames while the scene changes, which keeps many
            // changes affordable.
            game.Frames(kFramesPerPicture);
            display.Present();
        }
        resident.push_back(ResidentMb());
    }
    // Compares like with like: with 5 scenes and 200 changes, the last index 199 is set against
    // index 4, the same scene in the first round. With no more changes than scenes it compares a
    // value with itself and gives 0.
    return resident.empty() ? 0 : resident.back() - resident[(resident.size() - 1) % scenes.size()];
}

// The median of an odd number of saves, so a few slow writes do not move it.
double MeasureSave() {
    constexpr int kSaves = 51;
    std::vector<double> saves;
    for (int i = 0; i < kSaves; ++i) saves.push_back(WallMs([] { DataController::Instance().SaveData(false); }));
    return Percentile(saves, 50);
}

Report RunBench(const DriverOptions& common, const Subcommand::Arguments& arguments) {
    // Declared before the game, so it is destroyed after it, and the game has its data directory
    // to the end.
    const TempDir onDisk(std::filesystem::temp_directory_path());
    DriverOptions options = common;
    options.dataDir = onDisk.Path();
    Driver game(options);
    Display display;
    display.Present();
    StageBenchPlayer(game);

    std::vector<BenchScene> scenes = BenchScenes();
    std::erase_if(scenes, [&](const BenchScene& scene) { return !scene.name.starts_with(arguments.at("--only")); });
    if (scenes.empty()) return Report().Fail("no scene's name begins with " + arguments.at("--only"));

    std::optional<Figures> worst;
    std::vector<Report> reports;
    for (const BenchScene& scene : scenes) {
        const Figures figures = Measure(game, display, scene);
        // The cast gives both branches the type void. The first scene sets the value and later
        // ones only worsen it; the check for an empty list above ensures that there is one to
        // report.
        worst ? worst->TakeWorse(figures) : void(worst = figures);
        figures.AddTo(reports.emplace_back().Add("name", scene.name)).Add("rssMb", ResidentMb());
    }
    // Comes after the scenes, so the panels do not touch their figures, and before the growth is
    // measured, so what they leave in memory is already there.
    VisitPanels(game, [&] { display.Present(); });
    const int changes = std::stoi(arguments.at("--changes"));
    Report report;
    report.Add("size", fmt::format("{}x{}", options.size.x, options.size.y));
    worst->AddTo(report).Add("saveMs", MeasureSave()).Add("sceneChanges", changes);
    report.Add("rssGrowthMb", MeasureGrowth(game, display, scenes, changes));
    // The peak is read last, so it covers the scene changes as well.
    return report.Add("peakRssMb", PeakResidentMb()).Add("scenes", reports).AddFaults("errors", game.TakeErrors());
}

const Register<Subcommand> kBench{{"bench",
                                   "Measures every kitchen in play, and the menu (at 1280x720 unless told otherwise)",
                                   {{"--only", "Only scenes whose name begins like this", ""},
                                    {"--changes", "Scene changes over which memory is watched", "200"}},
                                   RunBench,
                                   "1280x720"}};

}  // namespace
}  // namespace zestora
