/*
 * Sorts incoming quads into batches by material while keeping what overlaps in painting order.
 * Begin comes first in a frame, as it sets the view that both the clip and the overlap grid are
 * measured against. Paint then drops what is out of sight, has BatchFor choose a batch, and copies
 * the quads whole or sends them through AddClipped.
 */
#include "engine/gfx/Painter.h"

#include <algorithm>

#include "engine/gfx/Polygon.h"

namespace zestora {
namespace {

constexpr std::size_t kCorners = 4;

Rect BoundsOf(std::span<const Vertex> vertices) {
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.min.x = std::min(bounds.min.x, vertex.position.x);
        bounds.min.y = std::min(bounds.min.y, vertex.position.y);
        bounds.max.x = std::max(bounds.max.x, vertex.position.x);
        bounds.max.y = std::max(bounds.max.y, vertex.position.y);
    }
    return bounds;
}

bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

// A point on the far edge would land one past the last cell, so it is clamped: 128 becomes 127.
int Cell(float at, float from, float to, int cells) {
    return std::clamp(static_cast<int>((at - from) / (to - from) * static_cast<float>(cells)), 0, cells - 1);
}

}  // namespace

// Half-transparent red packs to 128, 0, 0, 128, and to 128, 0, 0, 0 when additive.
PackedColor Pack(Color color, bool additive) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Light that covers nothing adds to what is behind it.
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

void Painter::Begin(Vec2 viewSize, float screenPixelsPerDesignPixel) {
    clip = view = Rect::Around({0, 0}, viewSize);
    density = screenPixelsPerDesignPixel;
    batchCount = 0;
}

void Painter::Paint(const Material& material, std::span<const Vertex> quads) {
    if (quads.empty()) return;
    const Rect bounds = BoundsOf(quads);
    const Rect visible = bounds.Intersection(clip);
    if (!HasArea(visible)) return;

    Batch& batch = BatchFor(material, visible);
    // One corner that is not opaque marks the whole batch, and later opaque shapes do not unmark
    // it.
    batch.isTranslucent |=
        std::ranges::any_of(quads, [](const Vertex& vertex) { return vertex.color[3] != UINT8_MAX; });
    if (visible == bounds) {
        batch.quads.insert(batch.quads.end(), quads.begin(), quads.end());
        return;
    }
    for (std::size_t i = 0; i < quads.size(); i += kCorners) AddClipped(batch, quads.subspan(i, kCorners));
}

// Overlap is judged by whole grid cells. Shapes that merely share a cell count as overlapping,
// which can cost a batch but not the order. The reference holds only until the next call, which
// may grow the vector.
Painter::Batch& Painter::BatchFor(const Material& material, const Rect& bounds) {
    const int left = Cell(bounds.min.x, view.min.x, view.max.x, kColumns);
    const int right = Cell(bounds.max.x, view.min.x, view.max.x, kColumns);
    const int bottom = Cell(bounds.min.y, view.min.y, view.max.y, kRows);
    const int top = Cell(bounds.max.y, view.min.y, view.max.y, kRows);

    // Ones from `left` to `right`: for 2 to 4, the shift right leaves three ones and the shift
    // left moves them to bits 2 to 4.
    const Row columns = ~Row() >> (kColumns - 1 - (right - left)) << left;
    const auto liesUnder = [&](const Cells& cells) {
        Row any;
        for (int row = bottom; row <= top; ++row) any |= cells[row];
        return (any & columns).any();
    };

    std::size_t index = batchCount;
    // Walks back from the newest batch. The material is compared before the overlap because a
    // shape may join a batch it overlaps: it is appended, so it is still drawn later. Going past
    // such a batch would put the shape beneath it.
    for (std::size_t earlier = batchCount; earlier-- > 0;) {
        if (batches[earlier].material == material) index = earlier;
        if (liesUnder(painted[earlier])) break;
    }
    if (index == batchCount) {
        // Both vectors grow together, so one index serves both.
        if (batchCount++ == batches.size()) {
            batches.emplace_back();
            painted.emplace_back();
        }
        batches[index].material = material;
        batches[index].quads.clear();
        batches[index].isTranslucent = false;
        painted[index] = {};
    }
    for (int row = bottom; row <= top; ++row) painted[index][row] |= columns;
    return batches[index];
}

void Painter::AddClipped(Batch& batch, std::span<const Vertex> quad) const {
    const Rect bounds = BoundsOf(quad);
    Polygon polygon(quad);
    // The normals point into the clip. A quad wholly beyond an edge loses every corner and adds
    // nothing.
    if (bounds.min.x < clip.min.x) polygon.Cut(clip.min, {1, 0});
    if (bounds.min.y < clip.min.y) polygon.Cut(clip.min, {0, 1});
    if (bounds.max.x > clip.max.x) polygon.Cut(clip.max, {-1, 0});
    if (bounds.max.y > clip.max.y) polygon.Cut(clip.max, {0, -1});
    polygon.ForEachQuad(
        [&batch](const auto& part) { batch.quads.insert(batch.quads.end(), part.begin(), part.end()); });
}

}  // namespace zestora
