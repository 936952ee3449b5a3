/*
 * Builds the anchored nodes that hold the menu's buttons. Build places seven nodes on the HUD and
 * gives four of them a Slot, which lines up their active children again on each update. The
 * avatar, travel and truck nodes have none, so their children stay where they are put.
 */
#include "menu/hud/MenuSlots.h"

#include "engine/gfx/Graphic.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

// Lines up its node's active children at a fixed step, whatever their sizes.
class Slot : public Graphic {
public:
    Slot(Vec2 toNext, int lineLength, Vec2 toNextLine) : step(toNext), perLine(lineLength), lineStep(toNextLine) {}

private:
    void Update() override { Pose(); }

    // With four to a line, steps of -168 down and 168 across, the sixth active child has index 5
    // and goes to (168, -168): second line, second place.
    void Pose() override {
        int index = 0;
        for (Node* button : GetNode().Children()) {
            // A hidden child takes no index, so those after it move up.
            if (!button->IsActiveSelf()) continue;
            button->At(step * static_cast<float>(index % perLine) + lineStep * static_cast<float>(index / perLine));
            ++index;
        }
    }

    Vec2 step;
    int perLine;
    Vec2 lineStep;
};

constexpr float kMargin = 100;
constexpr float kColumnTop = -246;
constexpr float kDown = -168;
constexpr float kAcross = 168;
constexpr float kAcrossTimers = 204;  // an offer's countdown is wider than its button

Node& Place(Node& hud, const char* name, Vec2 anchor, Vec2 offset) {
    return hud.AddChild(name).Anchored(anchor, offset);
}

// Without a lineStep, children beyond perLine land on the first ones again: a seventh store button
// would cover the first.
Node& Lined(Node& node, Vec2 step, int perLine, Vec2 lineStep = {}) {
    node.Add<Slot>(step, perLine, lineStep);
    return node;
}

}  // namespace

MenuSlots MenuSlots::Build(Node& hud) {
    return {
        .avatar = Place(hud, "AvatarSlot", Anchor::TopLeft, {kMargin, -76}),
        .rewards =
            Lined(Place(hud, "RewardSlots", Anchor::TopLeft, {kMargin, kColumnTop}), {0, kDown}, 4, {kAcross, 0}),
        .offers = Lined(Place(hud, "OfferSlots", Anchor::TopRight, {-kMargin, kColumnTop}), {0, kDown}, 4,
                        {-kAcrossTimers, 0}),
        .store = Lined(Place(hud, "StoreSlots", Anchor::BottomRight, {-kMargin, 110}), {-kAcross, 0}, 6),
        .travel = Place(hud, "TravelSlot", Anchor::BottomLeft, {kMargin, 110}),
        .truck = Place(hud, "TruckSlot", Anchor::Left, {400, -412}),
        .banners = Lined(Place(hud, "BannerSlots", Anchor::TopLeft, {376, -236}), {0, -140}, 2),
    };
}

}  // namespace zestora
