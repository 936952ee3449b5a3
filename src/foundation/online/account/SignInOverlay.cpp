/*
 * Shades the game during a sign-in, and later adds a spinner and a way out. ShowProgress starts
 * the delay after which the cancel button appears, and giving up before then has no effect.
 */
#include "foundation/online/account/SignInOverlay.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Kit.h"

namespace zestora {
namespace {

constexpr double kPatienceSeconds = 2;
constexpr float kShade = 0.93f;  // it has no frame to hide the panel below
constexpr float kTurnSeconds = 1.4f;

}  // namespace

void SignInOverlay::Build() {
    dim.a = kShade;
    openSound.clear();
    closeSound.clear();
}

void SignInOverlay::ShowProgress() {
    Kit::Glow(Body(), {0, 110}, 620, Color::Hex(0xa9dcfb));
    Node& ring = Kit::Image(Body(), "account/spinner", {0, 110}).GetNode();
    Animate(ring).Real().Loop().Value(0, -360, kTurnSeconds, Ease::Linear, [&ring](float a) { ring.rotation = a; });
    Kit::Bob(Kit::Icon(Body(), "account/cloud", {0, 118}, 260).GetNode());
    Kit::Label(Body(), Tr("account_signing_in"), {0, -170}, {1200, 80}, Kit::Outlined(52));

    AfterReal(kPatienceSeconds, [this] {
        // Set together with the button, so that OnHide called in any other way is also ignored
        // until the two seconds are over.
        mayGiveUp = true;
        auto& cancel =
            Kit::TextButton(Body(), "Cancel", Kit::Tone::Orange, Tr("cancel"), {0, -310}, [this] { OnHide(); });
        Kit::PopIn(cancel.GetNode());
    });
}

void SignInOverlay::OnHide() {
    // The flag is tested first, since Close would already take the overlay down.
    // DatabaseController ends a sign-in by calling Close directly, which does not count as giving
    // up.
    if (mayGiveUp && Close()) onGiveUp();
}

}  // namespace zestora
