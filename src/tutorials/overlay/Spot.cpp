/*
 * Makes Spots, functions that work out a rectangle in view space each time they are called. Those
 * for nodes end in PlaceOf, which gives nothing for a null or inactive node.
 */
#include "tutorials/overlay/Spot.h"

#include "engine/gfx/Sprite.h"
#include "engine/input/TapTarget.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

std::optional<Rect> PlaceOf(const Node* node) {
    if (!node || !node->IsActive()) return std::nullopt;
    if (const auto* target = node->Get<TapTarget>()) return node->ToView().Bounds(target->Area());
    const auto* sprite = node->Get<Sprite>();
    // The picture's bounds count only when the node has no size of its own.
    if (sprite && node->Size() == Vec2(0)) return node->ToView().Bounds(sprite->Bounds());
    return node->ViewRect();
}

}  // namespace

Spot SpotOf(Node* node) {
    return [handle = Handle<Node>(node)] { return PlaceOf(handle); };
}

Spot SpotOf(std::function<Node*()> find) {
    return [find = std::move(find)] { return PlaceOf(find()); };
}

Spot SpotOfControl(std::string name) {
    return [name = std::move(name)] {
        // Several controls may share the name; the one in front of the others wins.
        const Node* nearest = nullptr;
        for (const TapTarget* target : FindAll<TapTarget>()) {
            const Node& node = target->GetNode();
            if (node.name == name && (!nearest || node.IsInFrontOf(*nearest))) nearest = &node;
        }
        return PlaceOf(nearest);
    };
}

Spot SpotAround(Vec3 worldPosition, Vec2 size) {
    // Worked out once, so unlike the other spots this one does not follow anything.
    return [place = Rect::Around(Vec2(worldPosition) * kPixelsPerUnit, size)] { return std::optional(place); };
}

Spot Joined(Spot first, Spot second) {
    return [first = std::move(first), second = std::move(second)]() -> std::optional<Rect> {
        const auto a = first();
        const auto b = second();
        // With one missing this gives the other, and with both missing `b` is empty too. Both
        // functions must be set, as they are called unchecked.
        if (!a || !b) return a ? a : b;
        return Rect{glm::min(a->min, b->min), glm::max(a->max, b->max)};
    };
}

}  // namespace zestora
