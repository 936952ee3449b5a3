/*
 * Shows an orange on the kitchen wallpaper and loads the login scene 0.3 seconds after the start.
 */
#include "foundation/shell/screens/SplashController.h"

#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/screens/LoadingSceneController.h"

namespace zestora {

void SplashController::Awake() {
    AddKitchenWallpaper(GetNode());
    Kit::Glow(GetNode(), {}, 900);
    Node& orange = GetNode().AddChild("Orange").Scaled(1.4f);
    // Rotate goes on the fruit's own node, so the leaves, its sibling, take no part in it.
    Kit::Image(orange, "logo/o").GetNode().Add<Rotate>();
    Kit::Image(orange, "logo/leaves", {0, 92});
}

void SplashController::Start() {
    constexpr double kSplashSeconds = 0.3;
    After(kSplashSeconds, [] { Scenes::Load(kLoginScene); });
}

}  // namespace zestora
