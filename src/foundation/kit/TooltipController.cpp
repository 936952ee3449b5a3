#include "foundation/kit/TooltipController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora {
namespace {

const Vec2 kBubbleSize{620, 170};
constexpr float kBubbleShift = 245;  // the icon is over its left end

}  // namespace

void TooltipController::Show() {
    if (tipPanel) return;
    tipPanel = GetNode().Parent()->AddChild("Tooltip", GetNode().position + Vec2(0, -56));
    tipPanel->z = -2;
    const Vec2 centre{kBubbleShift, -kBubbleSize.y / 2 - 20};
    Kit::SpeechBubble(*tipPanel, {}, centre, kBubbleSize, Anchor::Top, -kBubbleShift);
    Kit::Icon(*tipPanel, picture, centre + Vec2(-225, 4), 104);
    Kit::Label(*tipPanel, amount, centre + Vec2(-225, -40), {130, 46}, Kit::Outlined(36));
    Kit::Label(*tipPanel, description, centre + Vec2(65, 4), {430, 130}, Kit::Ink(34, Align::Left));
    Kit::PopIn(*tipPanel);
    Run(CloseOnPress());
}

Task TooltipController::CloseOnPress() {
    // A quick tap's press and release can fall in the frame that opens the bubble.
    const long openedIn = Time::FrameCount();
    while (Time::FrameCount() == openedIn || !Input::PointerPressed()) co_await NextFrame();
    tipPanel->Destroy();
}

}  // namespace zestora
