/*
 * Turns one scroll offset into the place, size and visibility of every card in the row. The
 * scroller reports offsets to OnScrollValueChange, which lays out the cards and passes the
 * progress to the derived class. The selection travels separately, from a snap or from SelectCell,
 * and OnSelectionChange runs only when the index really changes.
 */
#include "menu/street/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace zestora {
namespace {

constexpr float kScrollSeconds = 0.35f;
constexpr float kMaxOverscroll = 0.08f;  // of the whole range
constexpr float kVisibleCells = 2.5f;    // on either side of the middle
constexpr float kOuterPitch = 560;
constexpr float kSideScale = 0.62f;
constexpr const char* kScrollTween = "scroll";

}  // namespace

void Carousel::Awake() {
    scroller = &GetNode().FillView().Add<ScrollView>(ScrollView::Axis::Horizontal);
    scroller->snapPitch = kPitch;
    scroller->onScrolled.Connect(*this, [this](float offset) { OnScrollValueChange(offset); });
    scroller->onSnap.Connect(*this, [this](int index) {
        // A snap takes over from a SelectCell scroll that is still running; otherwise both would
        // set the offset.
        StopTweens(GetNode(), kScrollTween);
        UpdateSelection(std::clamp(index, 0, LastIndex()));
    });
}

Node& Carousel::AddCell(std::string name, float footY) {
    Node& cell = GetNode().AddChild(std::move(name), {0, footY});
    pool.push_back(&cell);
    UpdatePosition(0);
    return cell;
}

// The view's own width comes on top of the travel, which is one pitch per step between cards.
void Carousel::Update() { scroller->SetLength(GetNode().Size().x + LastIndex() * kPitch); }

void Carousel::SelectCell(int index) {
    if (index < 0 || index > LastIndex() || index == selectedIndex) return;
    // The selection changes at once, before the scroll that follows it has arrived.
    UpdateSelection(index);
    Animate(GetNode(), kScrollTween)
        .Value(scroller->Offset(), index * kPitch, kScrollSeconds, Ease::CubicOut,
               [this](float offset) { scroller->SetOffset(offset); });
}

void Carousel::UpdateSelection(int index) {
    if (index == selectedIndex) return;
    selectedIndex = index;
    OnSelectionChange();
}

void Carousel::OnScrollValueChange(float offset) {
    // The range is the divisor, so the row needs at least two cards. With seven cards it is 6 *
    // 640 = 3840, and an offset of 1920 gives progress 0.5, which is position 3.
    const float progress = std::clamp(offset / (LastIndex() * kPitch), -kMaxOverscroll, 1 + kMaxOverscroll);
    UpdatePosition(progress * LastIndex());
    OnScroll(progress);
}

void Carousel::UpdatePosition(float position) {
    for (int index = 0; index <= LastIndex(); ++index) {
        const float distance = std::abs(index - position);
        const float inner = std::min(distance, 1.f);
        Node& cell = *pool[index];
        // The first step from the middle is wider than those after it. A card 2 steps to the right
        // stands at 640 + 560 = 1200; one half a step away stands at 320, at scale 0.81.
        cell.position.x = std::copysign(inner * kPitch + (distance - inner) * kOuterPitch, index - position);
        cell.Scaled(std::lerp(1.f, kSideScale, inner));
        cell.SetActive(distance <= kVisibleCells);
    }
}

}  // namespace zestora
