/*
 * Turns a picture, a rectangle and the inherited state into four coloured corners and a material
 * for the painter. The corners are made in node space and only then moved into view space.
 * Greyness enters twice, in the vertex colour and in the choice of shader.
 */
#include "engine/gfx/PaintPicture.h"

#include <algorithm>

#include "engine/gfx/Picture.h"

namespace zestora {

void PaintPicture(Painter& painter, const DrawState& state, const Picture& picture, const Rect& area, Color color) {
    auto quad = MakeQuad(area, picture.uvBottomLeft, picture.uvTopRight, Pack(Shade(color, state)));
    for (Vertex& corner : quad) corner.position = state.transform.Apply(corner.position);
    painter.Paint(MaterialOf(&picture, state), quad);
}

Material MaterialOf(const Picture* picture, const DrawState& state) {
    if (!picture) return {};
    return {state.grey ? Material::Shader::GreyPicture : Material::Shader::Picture, picture->texture.get()};
}

Color Shade(Color color, const DrawState& state) {
    color = color * state.tint;
    if (!state.grey) return color;
    // The weights add up to 1, so white stays white.
    const float brightness = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    return {brightness, brightness, brightness, color.a};
}

std::array<Vertex, 4> MakeQuad(const Rect& area, Vec2 uvBottomLeft, Vec2 uvTopRight, PackedColor color) {
    return {{{area.min, uvBottomLeft, color},
             {{area.max.x, area.min.y}, {uvTopRight.x, uvBottomLeft.y}, color},
             {area.max, uvTopRight, color},
             {{area.min.x, area.max.y}, {uvBottomLeft.x, uvTopRight.y}, color}}};
}

// A 200 x 100 shape in a 100 x 100 box is scaled by min(0.5, 1) and becomes 100 x 50. Neither side
// of `shape` may be zero.
Rect FitInside(Vec2 shape, Vec2 box) {
    return Rect::Around({0, 0}, shape * std::min(box.x / shape.x, box.y / shape.y));
}

}  // namespace zestora
