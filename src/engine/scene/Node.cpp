/*
 * Builds, rearranges and tears down the node tree. A parent owns its children, so a move or a
 * destruction first takes the node out of the parent's list with Detach. Each node caches in
 * activeInTree whether it and its ancestors are on; RefreshActive corrects that for a subtree
 * after a change of switch, parent or life, then reports the changed components to Lifecycle.
 * Destroyed nodes are marked gone at once, but Lifecycle holds their memory.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/gfx/Graphic.h"
#include "engine/scene/Lifecycle.h"

namespace zestora {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

// Children go before the node's own components, each list from its back; a vector's destructor
// would leave the order open.
Node::~Node() {
    while (!children.empty()) children.pop_back();
    while (!components.empty()) components.pop_back();
}

Node& Node::AddChild(std::string childName, Vec2 at) {
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    child.position = at;
    child.activeInTree = activeInTree;
    if (!IsAlive()) child.MarkGone();
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

// A child's whole subtree is searched before the next child, so a deep match in the first beats a
// direct one in the second.
Node* Node::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
        if (Node* deeper = child->FindChild(childName)) return deeper;
    }
    return nullptr;
}

// Needs a parent that lists this node, as the search result is used unchecked. The parent link is
// left in place, which SendToBack and Destroy rely on.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    // Under its own descendant the node would end up owning itself, cut off from the tree.
    if (!IsAlive() || newParent.IsInside(*this)) return;
    if (!newParent.IsAlive()) return Destroy();
    // Read before the move, as it depends on the old parent.
    const Vec3 world = WorldPosition();
    newParent.children.push_back(Detach());
    parent = &newParent;
    if (keepWorldPosition) SetWorldPosition(world);
    RefreshActive();
}

void Node::BringToFront() {
    if (IsAlive()) SetParent(*parent);
}

void Node::SendToBack() {
    if (!IsAlive()) return;
    std::unique_ptr<Node> self = Detach();
    parent->children.insert(parent->children.begin(), std::move(self));
}

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.ownNode = this;
    if (!IsAlive()) added.MarkGone();
    if (auto* graphic = dynamic_cast<Graphic*>(&added)) graphics.push_back(graphic);
    Engine::Current().Module<Lifecycle>().Wake(added);
}

Node& Node::SetActive(bool active) {
    if (activeSelf != active && IsAlive()) {
        activeSelf = active;
        RefreshActive();
    }
    return *this;
}

void Node::RefreshActive() {
    // Every flag of the subtree is settled before any component hears of it, as they may change the tree.
    std::vector<Component*> affected;
    const auto settle = [&](Node& node, const auto& recurse) -> void {
        const bool active = node.activeSelf && node.IsAlive() && (!node.parent || node.parent->activeInTree);
        // The children read only this flag from above, so nothing below can change either.
        if (active == node.activeInTree) return;
        node.activeInTree = active;
        for (const auto& component : node.components) {
            if (!active) component->StopSequences();
            affected.push_back(component.get());
        }
        for (const auto& child : node.children) recurse(*child, recurse);
    };
    settle(*this, settle);
    Lifecycle& lifecycle = Engine::Current().Module<Lifecycle>();
    for (Component* component : affected) lifecycle.Refresh(*component);
}

void Node::MarkSubtreeGone() {
    MarkGone();
    for (const auto& component : components) component->MarkGone();
    for (const auto& child : children) child->MarkSubtreeGone();
}

void Node::Destroy() {
    if (!IsAlive()) return;
    MarkSubtreeGone();
    // The parent link stays, so that the node's place can still be read during this frame.
    Engine::Current().Module<Lifecycle>().Bury(Detach());
    // As IsAlive is now false, this turns the whole subtree off. Lifecycle owns the node by now,
    // so it can still be used.
    RefreshActive();
}

void Node::DestroyAfter(double gameSeconds) { Animate(*this).Delay(static_cast<float>(gameSeconds)).ThenDestroy(); }

void Node::DestroyChildren() {
    // Children gives a copy, as each Destroy takes an entry out of the real list.
    for (Node* child : Children()) child->Destroy();
}

}  // namespace zestora
