// A box or capsule in the world that reports tap-down and tap-up. Disabled, it lets taps through.
#pragma once

#include "engine/input/TapTarget.h"

namespace zestora {

class TapArea : public TapTarget {
public:
    enum class Shape { Box, Capsule };

    explicit TapArea(Vec2 areaSize, Vec2 areaOffset = {}, Shape areaShape = Shape::Box)
        : size(areaSize), offset(areaOffset), shape(areaShape) {}

    Rect Area() const override { return Rect::Around(offset, size).Grown(padding); }
    bool IsControl() const override { return true; }

    Vec2 size;
    Vec2 offset;
    Shape shape;
    Callback onDown;
    Callback onUp;  // wherever the pointer is released

private:
    bool Covers(Vec2 localPoint) const override;
    void OnPress(Vec2 point) override;
    void OnRelease(bool tapped) override;
};

}  // namespace zestora
