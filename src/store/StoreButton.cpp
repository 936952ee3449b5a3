/*
 * Builds a store button on its own node and adds a badge when one is first set. Control,
 * SetCaption and SetBadge need the button that Awake creates.
 */
#include "store/StoreButton.h"

namespace zestora {
namespace {

constexpr float kSide = 124;

}  // namespace

void StoreButton::Awake() {
    Node& node = GetNode().Sized(kSide, kSide);
    // The exchange passes the node's old name to the button and renames the node itself.
    button = &Kit::IconButton(node, std::exchange(node.name, "StoreButton"), tone, "", {}, onClick, kSide);
    Kit::Icon(button->Face(), picture, {0, 9}, kSide - 12);
}

void StoreButton::SetBadge(Phrase text) {
    if (!badge) {
        Node& tag = Kit::Box(button->Face(), "kit/button_red", {-38, 58}, {104, 56}).GetNode().Rotated(12);
        badge = &Kit::Label(tag, "", {0, 4}, {96, 40}, Kit::OnTone(Kit::Tone::Red, 28));
    }
    badge->Set(std::move(text));
}

}  // namespace zestora
