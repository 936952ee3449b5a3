// A value from 0 to 1, set by tapping or dragging along the node's width. It draws nothing.
#pragma once

#include "engine/input/TapTarget.h"

namespace zestora {

class Slider : public TapTarget {
public:
    float Value() const { return value; }
    void SetValue(float share);
    bool IsControl() const override { return true; }

    Signal<float> onChanged;

private:
    void OnPress(Vec2 point) override;
    bool TakesDrag(Vec2 /*movement*/) const override { return true; }
    void OnDrag(Vec2 point, Vec2 /*movement*/) override { OnPress(point); }

    float value = 0;
};

}  // namespace zestora
