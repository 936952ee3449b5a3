#include "liveops/piggy/PiggyBreakShow.h"

#include "engine/anim/Rig.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"

namespace zestora {
namespace {

constexpr double kLastBlow = 2.1;  // of the rig's clip "break"

}  // namespace

void PiggyBreakShow::Build() {
    openSound = "sfx/piggy";
    // Dark enough to hide the ruby counter, which is ahead of the show.
    dim = Color::Hex(0x2a1430, 0.97f);
    Kit::Glow(Body(), {0, -60}, 1000, Color::Hex(0xff9ec4));
    Body().AddChild("Piggy", {0, -300}).Scaled(1.2f).Add<Rig>("piggy/bank").Play("break", false);
}

void PiggyBreakShow::Start() {
    After(kLastBlow, [this] {
        const std::string amount = fmt::format("+{}", rubies);
        Kit::PopIn(Kit::Amount(Body(), "icons/ruby", amount, {0, 340}, {700, 140}, Kit::Outlined(112)).GetNode());
        Kit::Confetti();
        PlaySfx("sfx/reward");
    });
    After(seconds, [this] { Close(); });
}

}  // namespace zestora
