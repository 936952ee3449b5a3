/*
 * Works out a node's size, place and drawing order by walking up its parents on each call. Nothing
 * is cached, so a changed position or scale shows in the next read anywhere in the subtree. The
 * setters run the same sums backwards to find the local values.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"

namespace zestora {

Vec2 Node::Size() const {
    if (fill == Fill::View) return Engine::Current().ViewSize() + size;
    return fill == Fill::Parent && parent ? parent->Size() + size : size;
}

// With anchor {1, 1} in a parent of 200 by 100 this gives (100, 50).
Vec2 Node::AnchorPoint() const { return parent && anchor != Vec2(0) ? anchor * parent->Size() * 0.5f : Vec2(0); }

Affine Node::ToParent() const { return Affine::From(AnchorPoint() + position, rotation, scale); }

Affine Node::ToView() const { return parent ? parent->ToView() * ToParent() : ToParent(); }

Rect Node::ViewRect() const { return ToView().Bounds(Rect::Around({0, 0}, Size())); }

void Node::SetViewPosition(Vec2 point) {
    position = (parent ? parent->ToView().Inverse().Apply(point) : point) - AnchorPoint();
}

float Node::Depth() const { return z + (parent && layer == Layer::Inherit ? parent->Depth() : 0); }

Layer Node::DrawLayer() const {
    if (layer != Layer::Inherit) return layer;
    return parent ? parent->DrawLayer() : Layer::World;
}

Vec3 Node::WorldPosition() const { return {ViewPosition() / kPixelsPerUnit, Depth()}; }

void Node::SetWorldPosition(Vec3 world) {
    SetViewPosition(Vec2(world) * kPixelsPerUnit);
    // Depth adds the parent's depth back, but only when the layer is inherited.
    z = world.z - (parent && layer == Layer::Inherit ? parent->Depth() : 0);
}

bool Node::IsInFrontOf(const Node& other) const {
    if (DrawLayer() != other.DrawLayer()) return DrawLayer() > other.DrawLayer();
    if (Depth() != other.Depth()) return Depth() < other.Depth();
    const auto pathOf = [](const Node* node) {
        std::vector<std::ptrdiff_t> path;
        for (; node->parent; node = node->parent) {
            const auto& siblings = node->parent->children;
            path.insert(path.begin(),
                        std::ranges::find(siblings, node, &std::unique_ptr<Node>::get) - siblings.begin());
        }
        return path;
    };
    // Paths hold child indices from the root down and compare item by item: {0, 2} is in front of
    // {0, 1, 5}, and a child is in front of its parent, whose path is the start of its own.
    return pathOf(this) > pathOf(&other);
}

}  // namespace zestora
