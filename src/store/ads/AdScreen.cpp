/*
 * Gives full-screen ads their shared dark backdrop, opening sound and close button.
 */
#include "store/ads/AdScreen.h"

#include "foundation/kit/Kit.h"

namespace zestora {

AdScreen::AdScreen() {
    dim = Color::Hex(0x171226);
    openSound = "sfx/whoosh";
}

KitButton& AdScreen::AddCloseAdButton() {
    KitButton& button = Kit::IconButton(Backdrop(), "CloseAd", Kit::Tone::Red, "icons/close", {}, [this] { OnHide(); });
    // The offset moves the button inwards from the corner: 90 to the left and 84 down.
    button.GetNode().Anchored(Anchor::TopRight, {-90, -84}).z = -0.01f;
    return button;
}

}  // namespace zestora
