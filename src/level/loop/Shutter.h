// The restaurant's door: a roller shutter over the counter, which opens the level and closes it.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace zestora {

// Its node is at the far edge of the counter.
class Shutter : public Component {
public:
    Shutter(Color paint, bool startsOpen) : color(paint), isOpen(startsOpen) {}

    void Open();
    void Close();

private:
    void Awake() override;

    Color color;
    bool isOpen;
    Node* curtain = nullptr;
};

}  // namespace zestora
