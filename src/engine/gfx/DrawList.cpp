/*
 * Flattens a node tree into drawing order. Visit hands transform, tint, clip, layer and depth down
 * from parent to child and records the active graphics, which Collect then sorts.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>

namespace zestora {

void DrawList::Collect(Node& root) {
    entries.clear();
    Visit(root, DrawState{}, Layer::World, 0);
    sorted.clear();
    // Pointers are taken only once `entries` is complete, because growing it could move them.
    for (const Entry& entry : entries) sorted.push_back(&entry);
    // Stable, so graphics of equal layer and depth keep tree order, parents before children.
    std::ranges::stable_sort(sorted, [](const Item* left, const Item* right) {
        const auto& a = *static_cast<const Entry*>(left);
        const auto& b = *static_cast<const Entry*>(right);
        return a.layer != b.layer ? a.layer < b.layer : a.depth > b.depth;
    });
}

void DrawList::Visit(Node& node, const DrawState& inherited, Layer layer, float depth) {
    if (!node.activeSelf || node.alpha <= 0) return;
    // Posing comes first, so anything it changes on this node counts below.
    for (Graphic* graphic : node.graphics) {
        if (graphic->IsActive()) graphic->Pose();
    }
    if (node.layer != Layer::Inherit) {
        layer = node.layer;
        depth = 0;
    }
    depth += node.z;

    DrawState state{inherited.transform * node.ToParent(), inherited.tint * node.tint, inherited.grey || node.grey,
                    inherited.clip};
    state.tint.a *= node.alpha;
    if (node.clips) {
        const Rect own = state.transform.Bounds(Rect::Around({0, 0}, node.Size()));
        // Nested clips can only shrink, and a rotated node clips to its upright bounding box.
        state.clip = state.clip ? state.clip->Intersection(own) : own;
    }
    for (Graphic* graphic : node.graphics) {
        if (graphic->IsActive()) entries.push_back({{graphic, state}, layer, depth});
    }
    for (const auto& child : node.children) Visit(*child, state, layer, depth);
}

}  // namespace zestora
