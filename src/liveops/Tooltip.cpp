/*
 * Shows one speech bubble at a time above a given node, and removes it after a while.
 */
#include "liveops/Tooltip.h"

#include "foundation/kit/Kit.h"

namespace zestora {
namespace {

const Vec2 kSize{400, 150};
constexpr float kLift = 130;

}  // namespace

void Tooltip::Show(const Node& over, Phrase text, double seconds) {
    Hide();
    Node& bubble = GetNode().AddChild("Bubble");
    bubble.SetViewPosition(over.ViewPosition() + Vec2(0, kLift));
    Kit::SpeechBubble(bubble, std::move(text), {}, kSize).style.size = 30;
    Kit::PopIn(bubble);
    After(seconds, [this] { Hide(); });
}

void Tooltip::Hide() {
    // Without this, the timer of an earlier Show would remove the next bubble too soon.
    StopSequences();
    GetNode().DestroyChildren();
}

}  // namespace zestora
