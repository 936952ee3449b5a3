// The engine by itself: 300 moving sprites with 40 texts among them.
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "playtest/bench/Bench.h"

namespace zestora {
namespace {

// Builds a scene of looping sprites and hands it to the bench under the name "Crowd": the builder
// is registered in the preparing step, so that the later load can find it by that name. A round of
// the animation ends at the home position and at rotation 0, so the loop can repeat without
// drifting.
void BuildCrowd(Node& root) {
    constexpr const char* kPictures[] = {"icons/coin", "icons/ruby", "icons/star", "icons/heart", "icons/key"};
    for (int i = 0; i < 300; ++i) {
        Node& node = root.AddChild("Sprite", Random::Offset(1) * Vec2(900, 480));
        node.Add<Sprite>(Random::Pick(kPictures));
        const Vec2 home = node.position;
        Animate(node)
            .Loop()
            .MoveTo(home + Random::Offset(80), 0.7f)
            .RotateTo(20, 0.3f)
            .MoveTo(home, 0.7f)
            .RotateTo(0, 0.3f);
        // Two of every 15 sprites get a text: 0 and 1, then 15 and 16, which makes 20 * 2 = 40.
        if (i % 15 < 2) node.Make<Text>("Text", fmt::format("Order {}", i), TextStyle{.outlineWidth = 5});
    }
}

const Register<BenchScene> kCrowd{{"crowd",
                                   [](Driver& game) {
                                       game.Wait(2);
                                       Scenes::Register("Crowd", BuildCrowd);
                                   },
                                   [](Driver&) { Scenes::Load("Crowd"); }, [](Driver& game) { game.Wait(1); }}};

}  // namespace
}  // namespace zestora
