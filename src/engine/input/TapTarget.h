// Something that takes taps in its node's rectangle. By itself it only keeps them from what lies behind.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class TapTarget : public Component {
public:
    // When false the target still swallows taps; disable the component to let them through.
    bool interactable = true;
    // Grows the tapped rectangle on every side.
    float padding = 0;

    // Active, interactable and not under a node whose input is locked.
    bool Accepts() const;
    bool Contains(Vec2 viewPoint) const;
    // In the node's own space.
    virtual Rect Area() const;
    // False for targets that only block or scroll.
    virtual bool IsControl() const { return false; }

    virtual void OnPress(Vec2 /*point*/) {}
    // `tapped` is false when the pointer was released elsewhere or a drag took it over.
    virtual void OnRelease(bool /*tapped*/) {}

    // A moving pointer goes to the nearest target, from the pressed one up, that takes its direction.
    virtual bool TakesDrag(Vec2 /*movement*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
    virtual void OnDragEnd() {}
    virtual bool OnWheel(float /*notchesUp*/) { return false; }

protected:
    virtual bool Covers(Vec2 localPoint) const { return Area().Contains(localPoint); }
};

}  // namespace zestora
