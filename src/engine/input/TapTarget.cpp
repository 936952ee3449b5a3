/*
 * Decides whether a target acts on input and whether a view point hits it, walking from its node
 * up through all ancestors.
 */
#include "engine/input/TapTarget.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace zestora {

bool TapTarget::Accepts() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (node->inputLocked) return false;
    }
    return interactable && IsActive();
}

bool TapTarget::Contains(Vec2 viewPoint) const {
    const Affine toView = GetNode().ToView();
    // A node scaled to nothing has no inverse, so it is never hit.
    if (std::abs(toView.Determinant()) < 1e-6f || !Covers(toView.Inverse().Apply(viewPoint))) return false;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        // A faded-out control is hidden; a backdrop that is still fading in already blocks.
        if (node->alpha <= 0 && IsControl()) return false;
        // A point outside a clipping ancestor misses, even if the target itself reaches there.
        if (node->clips && !node->ViewRect().Contains(viewPoint)) return false;
    }
    return true;
}

Rect TapTarget::Area() const { return Rect::Around({0, 0}, GetNode().Size()).Grown(padding); }

}  // namespace zestora
