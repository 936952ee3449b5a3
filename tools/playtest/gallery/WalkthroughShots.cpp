// Every step of every walkthrough of the main menu.
#include "engine/core/Log.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/OpenTutorial.h"
#include "playtest/staging/OpenWalkthrough.h"

namespace zestora {
namespace {

// One shot for each step: before counts the steps to tap away, and the name counts from 1, so
// before 0 gives the shot that ends in 1.
std::vector<GalleryShot> StepShots() {
    std::vector<GalleryShot> shots;
    for (const StagedWalkthrough& walkthrough : StagedWalkthroughs()) {
        for (int before = 0; before < walkthrough.steps; ++before) {
            // Holding the walkthrough by reference is sound because the span covers a constant
            // table that lasts as long as the program. The loop counter does not last, so it is
            // copied.
            const auto stage = [&walkthrough, before](Driver& game) {
                walkthrough.open(game);
                for (int step = 0; step < before; ++step) TapStep(game);
                if (!WaitForStep(game)) Log::Error("The step is never shown");
            };
            shots.push_back({fmt::format("walkthrough-{}-{}", walkthrough.name, before + 1), stage});
        }
    }
    return shots;
}

const Register<GallerySeries> kSteps{{StepShots}};

}  // namespace
}  // namespace zestora
