/*
 * Draws a picture or plain colour as one quad, or as nine for a stretched nine-slice picture.
 * Bounds turns the mode into a rectangle, and Draw sends the quads made from it through a Mesh,
 * which cuts them to the fill and then moves them into view space. Cutting first makes the fill
 * turn along with the node. `picture` is what gets drawn, and `owned` keeps it alive when it did
 * not come by name.
 */
#include "engine/gfx/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/PaintPicture.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Polygon.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

// The quads of one sprite, cut down to its fill and moved into view space.
class Mesh {
public:
    // A full sprite needs no cutting, so its fill is treated as None. The transform is held by
    // reference and must outlive the mesh.
    Mesh(const Sprite& sprite, const Affine& transform, const Rect& area)
        : fill(sprite.fillAmount < 1 ? sprite.fill : Sprite::Fill::None),
          amount(sprite.fillAmount),
          transform(transform),
          area(area) {}

    void Add(const std::array<Vertex, 4>& quad) {
        // Measured on the whole area, not on the quad, so that all nine cells of a slice are cut
        // along one line: a quarter of 200 puts it 50 from the left.
        const Vec2 front = area.min + area.Size() * amount;
        switch (fill) {
            case Sprite::Fill::None: Keep(quad); break;
            case Sprite::Fill::FromLeft: Keep(Polygon(quad).Cut(front, {-1, 0})); break;
            case Sprite::Fill::FromBottom: Keep(Polygon(quad).Cut(front, {0, -1})); break;
            case Sprite::Fill::Radial: AddSector(quad); break;
        }
    }

    std::span<const Vertex> Quads() const { return quads; }

private:
    // A sector of more than half a turn is not convex, so each half is cut on its own.
    void AddSector(const std::array<Vertex, 4>& quad) {
        const float angle = amount * 2 * kPi;
        // At right angles to the hand, towards what it has swept. After a quarter turn it is (0,
        // 1), which leaves the upper part of the right half.
        const Vec2 behindHand{-std::cos(angle), std::sin(angle)};
        Polygon right = Polygon(quad).Cut(area.Centre(), {1, 0});
        if (angle <= kPi) return Keep(right.Cut(area.Centre(), behindHand));
        Keep(right);
        Keep(Polygon(quad).Cut(area.Centre(), {-1, 0}).Cut(area.Centre(), behindHand));
    }

    void Keep(const Polygon& polygon) {
        polygon.ForEachQuad([this](const auto& quad) { Keep(quad); });
    }

    void Keep(const std::array<Vertex, 4>& quad) {
        quads.insert(quads.end(), quad.begin(), quad.end());
        // Only the corners just added; the earlier ones are in view space already.
        for (Vertex& corner : std::span(quads).last(quad.size())) corner.position = transform.Apply(corner.position);
    }

    Sprite::Fill fill;
    float amount;
    const Affine& transform;
    Rect area;
    std::vector<Vertex> quads;
};

// The picture must have a slice.
void AddNineSlice(Mesh& mesh, const Picture& picture, const Rect& area, PackedColor color) {
    const auto [low, high] = *picture.slice;
    const Vec2 size = picture.bounds.Size();
    // In a rectangle too small for them the corners shrink, keeping their shape.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1));
    // Corners 60 wide together in an area 30 wide give 0.5 for both axes, and the middle column
    // shrinks to nothing. The maximum with 1 above avoids dividing by zero when there are no
    // borders.
    const float shrink = std::min({1.0f, room.x, room.y});
    const std::array<Vec2, 4> lines{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    const std::array<Vec2, 4> uv{picture.uvBottomLeft, picture.Uv(low / size), picture.Uv(1.0f - high / size),
                                 picture.uvTopRight};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect cell{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            mesh.Add(MakeQuad(cell, {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}, color));
        }
    }
}

}  // namespace

Sprite::Sprite(std::string_view pictureName, Mode drawMode) : mode(drawMode) { Set(pictureName); }

Sprite::Sprite(Color solidColor) : mode(Mode::Stretch), color(solidColor), solid(true) {}

Sprite& Sprite::Set(std::string_view pictureName) {
    // An empty name has to go on, because `name` is also empty while a decoded picture or plain
    // colour is shown, and that must be cleared.
    if (pictureName == name && !name.empty()) return *this;
    name = pictureName;
    picture = name.empty() ? nullptr : Pictures::Get(name);
    owned.reset();
    solid = false;
    return *this;
}

Sprite& Sprite::Set(std::shared_ptr<const Picture> decoded) {
    // Otherwise setting the former name again would look like no change and leave the decoded
    // picture in place.
    name.clear();
    owned = std::move(decoded);
    picture = owned.get();
    solid = false;
    return *this;
}

Rect Sprite::Bounds() const {
    if (mode == Mode::Stretch || solid) return Rect::Around({0, 0}, GetNode().Size());
    if (!picture) return {};
    if (mode == Mode::Natural) return picture->bounds;
    const Vec2 shape = picture->bounds.Size();
    const Vec2 box = GetNode().Size();
    if (mode == Mode::Fit) return FitInside(shape, box);
    // The larger ratio, where Fit takes the smaller: a 200 x 100 picture over a 100 x 100 box
    // keeps its size and sticks out by 50 on either side.
    return Rect::Around({0, 0}, shape * std::max(box.x / shape.x, box.y / shape.y));
}

void Sprite::Draw(Painter& painter, const DrawState& state) {
    const Color shown = Shade(color, state);
    const Rect area = Bounds();
    // Writing !(fillAmount > 0) counts a NaN as empty too. Without a fill the amount is ignored.
    const bool isEmpty =
        area.max.x <= area.min.x || area.max.y <= area.min.y || (fill != Fill::None && !(fillAmount > 0));
    if (isEmpty || shown.a <= 0 || (!picture && !solid)) return;

    const PackedColor packed = Pack(shown, additive);
    Mesh mesh(*this, state.transform, area);
    if (!picture) {
        mesh.Add(MakeQuad(area, {}, {}, packed));
    } else if (mode == Mode::Stretch && picture->slice) {
        AddNineSlice(mesh, *picture, area, packed);
    } else {
        mesh.Add(MakeQuad(area, picture->uvBottomLeft, picture->uvTopRight, packed));
    }
    painter.Paint(MaterialOf(picture, state), mesh.Quads());
}

}  // namespace zestora
