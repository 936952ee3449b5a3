/*
 * Builds the title screen's scenery, chef, food, logo and controls in Awake, and sets them moving
 * with looping animations that need no further calls. Helpers add nodes to the screen from back to
 * front, from the street to the dishes. Play leads to OnBtnPlayClick, and the back key opens a
 * quit prompt made in advance.
 */
#include "foundation/shell/screens/LoginController.h"

#include <array>
#include <cmath>
#include "engine/anim/Particles.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/EnableVersionApp.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/notices/SaveNotice.h"
#include "foundation/shell/prompts/QuitPanelController.h"
#include "foundation/shell/screens/Logo.h"

namespace zestora {

namespace {

constexpr float kTableTop = -300;

void AddCloud(Node& parent, Vec2 at, float scale, float speed) {
    constexpr float kLane = 3000;
    Node& cloud = Kit::Image(parent, "title/cloud", at).GetNode().Scaled(scale);
    // One loop carries the cloud exactly one lane, so it ends where it began and the repeat shows
    // no jump. At speed 12 a round takes 3000 / 12 = 250 seconds.
    Animate(cloud).Loop().Value(0, kLane, kLane / speed, Ease::Linear, [&cloud, start = at.x](float travelled) {
        // The remainder keeps x between -1500 and 1500: a cloud that starts at 700 and has
        // travelled 1000 is at 1700 - 3000 = -1300.
        cloud.position.x = std::remainder(start + travelled, kLane);
    });
}

void AddStreet(Node& screen) {
    Kit::Box(screen, "title/sky", {}, {4000, 1480});
    Kit::Rays(screen, {0, 190}, 2300, Color().WithAlpha(0.6f));
    AddCloud(screen, {-760, 370}, 1.1f, 12);
    AddCloud(screen, {700, 330}, 0.9f, 16);
    AddCloud(screen, {-180, 20}, 0.55f, 7);
    AddCloud(screen, {240, 560}, 1.2f, 10);
    Kit::Image(screen, "title/street", {0, 20});
    for (const float side : {-1.f, 1.f}) {
        Node& bunting = Kit::Image(screen, "title/bunting").GetNode().Anchored({-side, 1}, {-side * 30, -50});
        // A side of -1 mirrors the picture, so one image serves both corners.
        bunting.scale = Vec2(side, 1) * 0.7f;
        // The two timings, 3.0 and 3.8, keep the buntings from swinging in step.
        Kit::Sway(bunting.Rotated(side * 4), 1, 3.4f + side * 0.4f);
    }
}

// Everything in the toss is a function of the time within one round.
void TossPancakes(Node& arm, Node& pancake, Sprite& head) {
    constexpr float kRound = 2.6f, kThrow = 0.35f, kFlight = 0.95f, kHeight = 175;
    // The rest position is copied, since the pancake's own position is overwritten on every step.
    const auto pose = [&arm, &pancake, &head, rest = pancake.position](float time) {
        // Flight runs from 0 at 0.35 seconds to 1 at 1.3 and holds there. The wind-up spans the
        // first 0.7 seconds, and the catch the 0.3 after landing.
        const float flight = std::clamp((time - kThrow) / kFlight, 0.f, 1.f);
        const float windUp = std::clamp(time / (kThrow * 2), 0.f, 1.f);
        const float catching = std::clamp((time - kThrow - kFlight) / 0.3f, 0.f, 1.f);
        // The first term is a full wave: -7 at 0.175 seconds, back through 0 at the throw, then +7
        // at 0.525. The second dips the arm by up to 4 on the catch. Both end at 0, ready for the
        // next round.
        arm.rotation = -7 * std::sin(windUp * 2 * kPi) - 4 * std::sin(catching * kPi);
        // A parabola that is 0 at both ends and peaks halfway: at flight 0.5 it gives 4 * 175 *
        // 0.25 = 175.
        pancake.position = rest + Vec2(0, 4 * kHeight * flight * (1 - flight));
        // One whole turn, so the landed pancake looks the same as one at 0 when the round
        // restarts.
        pancake.rotation = 360 * flight;
        // Blinks from the landing at 1.3 seconds until 1.9.
        head.Set(catching > 0 && time < kRound - 0.7f ? "chef/head_blink" : "chef/head_happy");
    };
    Animate(arm).Loop().Value(0, kRound, kRound, Ease::Linear, pose);
}

void AddChef(Node& screen, Vec2 neck) {
    Node& chef = screen.AddChild("Chef", neck);
    Node& arm = Kit::Image(chef, "chef/arm", {84, -56}).GetNode();
    // A child of the arm, so it tilts with the arm and its toss is measured in the arm's space.
    Node& pancake = Kit::Image(arm, "chef/pancake", {287, -34}).GetNode();
    Kit::Image(chef, "chef/body");
    Sprite& head = Kit::Image(chef, "chef/head_happy", {0, -12});
    Kit::Sway(head.GetNode(), 3, 2.6f);
    Kit::Bob(chef, 4, 1.3f);
    TossPancakes(arm, pancake, head);
}

void AddFeast(Node& screen) {
    struct Dish {
        const char* picture;
        Vec2 at;
        float steamHeight;
    };
    const std::array<Dish, 5> dishes{{
        {"title/cake", {810, -370}, 0},
        {"title/noodles", {450, -420}, 190},
        {"title/burger", {-790, -455}, 0},
        {"title/juice", {665, -455}, 0},
        {"title/sushi", {-460, -430}, 0},
    }};
    Kit::Image(screen, "title/table", {0, kTableTop});
    float delay = 0.2f;
    for (const Dish& dish : dishes) {
        Node& node = Kit::Image(screen, dish.picture, dish.at).GetNode().Scaled(0.88f);
        // The delay grows before it is used, so the dishes pop in at 0.3, 0.4 and so on up to 0.7
        // seconds.
        Kit::PopIn(node, delay += 0.1f);
        // A height of 0 marks a dish without steam.
        if (dish.steamHeight == 0) continue;
        node.AddChild("Steam", {-10, dish.steamHeight})
            .Add<Particles>(ParticleStyle{.pictures = {"icons/steam"},
                                          .count = 4,
                                          .stream = true,
                                          .life = 2,
                                          .area = {120, 10},
                                          .spread = 14,
                                          .minSpeed = 36,
                                          .maxSpeed = 56,
                                          .endScale = 1.5f});
    }
}

}  // namespace

void LoginController::Awake() {
    Node& screen = GetNode();
    AddStreet(screen);
    AddChef(screen, {-700, -84});
    AddFeast(screen);
    AddLogo(screen, {70, 262}, true).Scaled(0.93f);
    screen.Add<SaveNotice::Spot>(Anchor::Top, SaveNotice::kAtTheTop);

    KitButton& play = Kit::TextButton(screen, "Play", Kit::Tone::Green, Tr("play"), {0, -350},
                                      [this] { OnBtnPlayClick(); }, {340, 116});
    Kit::PopIn(play.SetIcon("icons/play").SetPulsing(true).GetNode().Scaled(1.5f));

    Node& version = Kit::Label(screen, {}, {}, {400, 40}, Kit::Outlined(26, Align::Right)).GetNode();
    version.Anchored(Anchor::BottomRight, {-220, 28}).Add<EnableVersionApp>();

    // The prompt is made here once and captured by reference, so it has to live as long as the
    // back key handler that opens it.
    screen.Add<BackKey>([&quit = KeepPanel<QuitMenuPanelController>(screen)] { quit.OnShow(); });
    AudioController::Instance().PlayMusic("music/menu");
}

}  // namespace zestora
