/*
 * Assembles the loading screen in Awake from a wallpaper, a pot, a bar and a tip label, and then
 * leaves it to its caller to move the bar and to start the fade. Awake has to run before
 * UpdateLoadingBar, since it sets the bar pointer. The layout depends on a flag in SceneController
 * that outlives this screen.
 */
#include "foundation/shell/screens/LoadingSceneController.h"

#include <utility>
#include "engine/anim/Particles.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/TipAndTrick.h"
#include "foundation/shell/screens/Logo.h"

namespace zestora {

namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr float kRemoveAfterSeconds = 0.25f;
const Vec2 kBarFillSize{1386, 43.8f};

// Positions inside are relative to the pot's node, so scale shrinks the rays, steam and lid along
// with it.
void AddPot(Node& parent, Vec2 at, float scale) {
    Node& pot = parent.AddChild("Pot", at).Scaled(scale);
    Kit::Rays(pot, {0, 30}, 760, Color().WithAlpha(0.6f));
    pot.AddChild("Steam", {0, 120})
        .Add<Particles>(ParticleStyle{.pictures = {"icons/puff"},
                                      .count = 8,
                                      .stream = true,
                                      .life = 0.8f,
                                      .area = {240, 10},
                                      .spread = 80,
                                      .minSpeed = 120,
                                      .maxSpeed = 220,
                                      .startScale = 0.5f,
                                      .endScale = 1,
                                      .spin = 50,
                                      .realTime = true});
    Kit::Image(pot, "loading/pot");
    Node& lid = Kit::Image(pot, "loading/lid", {0, 128}).GetNode();
    // Bob and Sway both act on the lid, one moving it and one tilting it, with different timings
    // so that the rattle looks uneven.
    Kit::Bob(lid, 14, 0.32f);
    Kit::Sway(lid, 7, 0.5f);
}

}  // namespace

void AddKitchenWallpaper(Node& screen) {
    constexpr float kTile = 400;
    screen.AddChild("Backdrop").FillView().Add<Sprite>("loading/backdrop", Sprite::Mode::Cover);
    Node& wallpaper = screen.AddChild("Wallpaper");
    // Set on the parent, so the tiles fade as a group and the backdrop behind them does not.
    wallpaper.alpha = 0.16f;
    // Seven columns and five rows around the centre: tile centres run from -1200 to 1200 across
    // and from -800 to 800 up.
    for (int column = -3; column <= 3; ++column) {
        for (int row = -2; row <= 2; ++row) Kit::Image(wallpaper, "loading/wallpaper", Vec2(column, row) * kTile);
    }
}

void LoadingSceneController::Awake() {
    Node& screen = GetNode().FillView().OnLayer(Layer::Loading);
    screen.Add<TapTarget>();
    AddKitchenWallpaper(screen);

    // The first loading screen follows the title screen, which has just shown the logo.
    if (std::exchange(SceneController::Instance().IsLoginLoaded, true)) {
        AddPot(screen, {0, -110}, 0.85f);
        AddLogo(screen, {0, 310}, false).Scaled(0.72f);
    } else {
        AddPot(screen, {0, 40}, 1.3f);
    }
    loadingForground = &Kit::Bar(screen, {0, -300}, kBarFillSize + 22.f, Kit::Tone::Gold);
    Kit::Label(screen, {}, {0, -410}, {1500, 110}, Kit::Outlined(38)).GetNode().Add<TipAndTrick>();
}

void LoadingSceneController::UpdateLoadingBar(float fillPercent) { loadingForground->SetShare(fillPercent); }

float LoadingSceneController::FadeOutScene() {
    Animate(GetNode(), "RotateCircle").Real().FadeTo(0, kFadeSeconds, Ease::QuadOut);
    // Shorter than the fade: after 0.25 of 0.35 seconds the ease-out has brought the alpha from 1
    // down to about 0.08, so little is left to see when the scene goes.
    return kRemoveAfterSeconds;
}

}  // namespace zestora
