// An object of the scene tree. World and UI share one tree and one space: design pixels, y up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class Graphic;

// Drawn in this order and tapped in the reverse. Within a layer smaller z is nearer, then later in the tree. A notice
// is seen over everything, the system's own panels included.
enum class Layer : signed char { Inherit, World, Hud, Panel, Effect, Overlay, Loading, System, Notice };

// The point of the parent's rectangle from which a node's position is measured.
namespace Anchor {
inline const Vec2 Centre{0, 0}, Left{-1, 0}, Right{1, 0}, Top{0, 1}, Bottom{0, -1};
inline const Vec2 TopLeft{-1, 1}, TopRight{1, 1}, BottomLeft{-1, -1}, BottomRight{1, -1};
}  // namespace Anchor

class Node final : public Tracked {
public:
    explicit Node(std::string nodeName);
    ~Node() override;

    std::string name;
    Vec2 position{0, 0};  // of the node's centre, from the anchor
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, anticlockwise
    float z = 0;         // world units, added to the parent's unless this node sets a layer
    Vec2 anchor{0, 0};
    Vec2 size{0, 0};  // of the rectangle around the centre that anchors, controls, texts and clipping use
    Layer layer = Layer::Inherit;
    // These hold for the whole subtree.
    Color tint;
    float alpha = 1;
    bool grey = false;
    bool clips = false;        // nothing is drawn or tapped outside the rectangle
    bool inputLocked = false;  // controls swallow taps without acting

    Node& At(Vec2 point) { return position = point, *this; }
    Node& At(float x, float y) { return At({x, y}); }
    Node& Sized(Vec2 extent) { return size = extent, *this; }
    Node& Sized(float width, float height) { return Sized({width, height}); }
    Node& Scaled(float factor) { return scale = Vec2(factor), *this; }
    Node& Rotated(float degrees) { return rotation = degrees, *this; }
    Node& Anchored(Vec2 point, Vec2 offset = {}) { return anchor = point, At(offset); }
    Node& OnLayer(Layer drawLayer) { return layer = drawLayer, *this; }
    // The rectangle follows the parent's or the view's, plus `size`.
    Node& FillParent() { return fill = Fill::Parent, *this; }
    Node& FillView() { return fill = Fill::View, *this; }
    Vec2 Size() const;

    Node& AddChild(std::string childName = {}, Vec2 at = {});
    Node* Parent() const { return parent; }
    std::vector<Node*> Children() const;
    // The first descendant of that name, active or not.
    Node* FindChild(std::string_view childName) const;
    // The node becomes the new parent's last child.
    void SetParent(Node& newParent, bool keepWorldPosition = false);
    void BringToFront();
    void SendToBack();
    bool IsInside(const Node& ancestor) const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // A new child with one component.
    template <class T, class... Args>
    T& Make(std::string childName, Args&&... args) {
        return AddChild(std::move(childName)).Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (std::size_t i = 0; !match && i < children.size(); ++i) {
            if (children[i]->IsAlive()) match = children[i]->GetInChildren<T>();
        }
        return match;
    }

    Node& SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return activeInTree; }
    // Deactivates the subtree and nulls its handles now; its memory lasts to the end of the frame.
    void Destroy();
    void DestroyAfter(double gameSeconds);
    void DestroyChildren();

    // World positions are in units of 100 design pixels from the middle of the view, with z as depth.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    // View positions are the same places in design pixels.
    Vec2 ViewPosition() const { return ToView().origin; }
    void SetViewPosition(Vec2 point);
    Rect ViewRect() const;
    Affine ToParent() const;
    Affine ToView() const;
    float Depth() const;
    Layer DrawLayer() const;
    bool IsInFrontOf(const Node& other) const;

private:
    friend class DrawList;
    friend class Engine;
    friend class Lifecycle;
    enum class Fill : char { None, Parent, View };

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void MarkSubtreeGone();
    Vec2 AnchorPoint() const;

    Fill fill = Fill::None;
    bool activeSelf = true;
    bool activeInTree = true;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Graphic*> graphics;
};

}  // namespace zestora
