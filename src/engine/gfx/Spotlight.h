// Dims the whole view but for soft-edged holes.
#pragma once

#include <vector>

#include "engine/gfx/Graphic.h"

namespace zestora {

class Spotlight : public Graphic {
public:
    Color color = Color::Hex(0x1c0f24, 0.68f);
    std::vector<Rect> holes;  // in view space; holes that overlap are joined
    float cornerRadius = 70;

private:
    void Draw(Painter& painter, const DrawState& state) override;
};

}  // namespace zestora
