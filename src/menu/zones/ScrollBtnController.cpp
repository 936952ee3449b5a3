#include "menu/zones/ScrollBtnController.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/ui/ScrollView.h"

namespace zestora {

void ScrollBtnController::ScrollBy(float share) {
    const float from = scrollRect.Offset();
    // The list's length is read as it moves: one that has just been filled is not laid out yet.
    Animate(GetNode(), "scroll").Value(0, 1, 0.25f, Ease::QuintOut, [this, from, share](float t) {
        const float end = scrollRect.MaxOffset();
        scrollRect.SetOffset(std::lerp(from, std::clamp(from + share * end, 0.f, end), t));
    });
}

}  // namespace zestora
