// Every step of every tutorial scene, and each kind of hint.
#include "engine/core/Log.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/OpenTutorial.h"
#include "playtest/staging/StagedLevel.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

// Taps away stepsBefore steps, then waits for the next one and leaves it on screen, so 0 stops at
// the first step. TapStep's results are ignored here: only the last wait reports a step that does
// not come, and it logs an error without stopping the run.
void ReachStep(Driver& game, int stepsBefore) {
    for (int step = 0; step < stepsBefore; ++step) TapStep(game);
    if (!WaitForStep(game)) Log::Error("The step is never shown");
}

std::vector<GalleryShot> SceneShots() {
    std::vector<GalleryShot> shots;
    for (const std::string& scene : TutorialSceneNames()) {
        const auto file = LoadTutorialScene(scene);
        // A scene whose file does not load adds no shots, and the others are still listed.
        if (!file) continue;
        int index = 0;
        for (const LessonStep& step : StepsOf(*file)) {
            // The stage runs after this loop has ended, so it holds copies of scene and index. It
            // copies index before the name below raises it: the first step is staged with 0 taps
            // and named 1, the second with 1 tap and named 2.
            const auto stage = [scene, index](Driver& game) {
                if (OpenTutorial(game, scene)) ReachStep(game, index);
            };
            shots.push_back({fmt::format("tutorial-{}-{}-{}", scene, ++index, step.name), stage});
        }
    }
    return shots;
}

// Wins the levels below level.id first, so the level with id 15 is opened after 14 wins. Hints are
// allowed before the level opens.
void OpenWithHints(Driver& game, const StagedLevel& level) {
    WinLevelsUpTo(game, level.id - 1);
    Staging::AllowHints(game);
    level.Open(game);
}

// The shot outlives this call, so its stage keeps its own copy of the level.
GalleryShot FirstHintOf(std::string name, StagedLevel level, int stepsBefore = 0) {
    return {std::move(name), [level, stepsBefore](Driver& game) {
                OpenWithHints(game, level);
                ReachStep(game, stepsBefore);
            }};
}

// Taps away the hints that come first, puts bread in and then leaves it alone. The closing
// ReachStep taps nothing and only waits for the hint that follows. The NoBurn level needs two taps
// beforehand, the one without a condition needs one.
void BurnToast(Driver& game, ConditionKind condition, int hintsBefore) {
    OpenWithHints(game, {.limit = 9, .condition = condition, .wave = "1_1_1_1_1_1_1_1_1", .patience = 90});
    for (int hint = 0; hint < hintsBefore; ++hint) TapStep(game);
    game.TapWhenReady("BreadBox");
    ReachStep(game, 0);
}

const Register<GallerySeries> kScenes{{SceneShots}};

const Register<GalleryShot> kHints{
    FirstHintOf("hint-condition", {.condition = ConditionKind::NoToss}),
    FirstHintOf("hint-time-limit", {.limitKind = LimitKind::Seconds, .limit = 60}),
    FirstHintOf("hint-heart-1", {.objective = ObjectiveKind::Hearts}),
    FirstHintOf("hint-heart-2", {.objective = ObjectiveKind::Hearts}, 1),
    FirstHintOf("hint-drink", {}),
    FirstHintOf("hint-dish-1", {.percents = StagedLevel::kOnlyToast}),
    FirstHintOf("hint-dish-3", {.id = 15, .wave = "3_3", .percents = ""}),
    {"hint-toss", [](Driver& game) { BurnToast(game, ConditionKind::None, 1); }},
    {"hint-violation", [](Driver& game) { BurnToast(game, ConditionKind::NoBurn, 2); }},
    {"hint-idle",
     [](Driver& game) {
         // After the first hint is tapped away, eight seconds pass without input to bring up the
         // idle hint. Nothing here checks that it came.
         OpenWithHints(game, {.patience = 90});
         TapStep(game);
         game.Wait(8);
     }},
    {"hint-play-button",
     [](Driver& game) {
         // This hint belongs to the restaurant's panel, so no level is opened and OpenWithHints is
         // not used.
         Staging::WinUpTo(game, 1, 1);
         Staging::OpenMenu(game);
         Staging::AllowHints(game);
         Staging::OpenRestaurant(game, 1);
         ReachStep(game, 0);
     }},
};

}  // namespace
}  // namespace zestora
