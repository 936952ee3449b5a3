// The shapes that graphics make of pictures.
#pragma once

#include <array>

#include "engine/gfx/Graphic.h"
#include "engine/gfx/Painter.h"

namespace zestora {

struct Picture;

// Paints the whole picture over `area`, which is in the space of `state.transform`.
void PaintPicture(Painter& painter, const DrawState& state, const Picture& picture, const Rect& area, Color color = {});

// A null picture means plain colour.
Material MaterialOf(const Picture* picture, const DrawState& state);
// The colour as a tinted and perhaps greyed node shows it.
Color Shade(Color color, const DrawState& state);
// Anticlockwise from the bottom left.
std::array<Vertex, 4> MakeQuad(const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight, PackedColor color);
// The largest rectangle of that shape inside `box`, centred.
Rect FitInside(Vec2 shape, Vec2 box);

}  // namespace zestora
