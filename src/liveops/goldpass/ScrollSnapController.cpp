#include "liveops/goldpass/ScrollSnapController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace zestora {
namespace {

constexpr float kLeadIn = 250;  // of the list that stays in view before the item
constexpr float kMoveRate = 2.5f;
constexpr float kNearEnough = 200;
// The list's own glide is quicker; over this share of the rest it sets off at the speed that the move had.
constexpr float kCoastShare = 0.23f;

}  // namespace

void ScrollSnapController::ReDstance() {
    goDistance.clear();
    std::optional<float> firstX;
    for (const Node* item : list.Content().Children()) {
        if (!firstX) firstX = item->position.x;
        goDistance[item->name] = std::max(0.f, item->position.x - *firstX - kLeadIn);
    }
}

void ScrollSnapController::MoveToObject(const std::string& name) {
    if (const auto item = goDistance.find(name); item != goDistance.end()) target = item->second;
}

void ScrollSnapController::Update() {
    // The move leaves the list at rest each frame, so motion of its own means a drag or the wheel.
    if (list.IsMoving()) target.reset();
    if (!target) return;

    const float rest = *target - list.Offset();
    const float step = rest * std::min(1.f, kMoveRate * Time::RealDelta());
    if (std::abs(rest) < kNearEnough || list.Offset() + step > list.MaxOffset()) {
        list.ScrollTo(list.Offset() + rest * kCoastShare);
        target.reset();
    } else {
        list.SetOffset(list.Offset() + step);
    }
}

}  // namespace zestora
