/*
 * Turns a glyph outline into bytes that tell how far each pixel lies from the edge and on which
 * side. FreeType walks the outline and Flattener cuts it into short straight segments; Approach
 * lowers the squared distance of the pixels around them. The side comes from a filled bitmap of
 * the same glyph. The constructor first shifts the outline in place, so that bitmap, segments and
 * distances share one pixel grid.
 */
#include "engine/text/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace zestora {
namespace {

constexpr int kUnitsPerPixel = 64;
constexpr float kLongestPiece = 3;

struct Segment {
    Vec2 from;
    Vec2 to;
};

// An outline as short straight pieces, in pixels.
struct Flattener {
    Vec2 pen;
    std::vector<Segment> segments;

    static Vec2 Pixels(const FT_Vector* point) { return Vec2(point->x, point->y) / float{kUnitsPerPixel}; }

    // The path through the control points is at least as long as the curve, so the count errs
    // upwards: 10 pixels give 4 pieces. The last t is exactly 1, so the pen lands on `end`.
    int Curve(Vec2 a, Vec2 b, Vec2 end) {
        const Vec2 start = pen;
        const float length = glm::distance(start, a) + glm::distance(a, b) + glm::distance(b, end);
        const int pieces = static_cast<int>(length / kLongestPiece) + 1;
        for (int i = 1; i <= pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces);
            const float s = 1 - t;
            segments.push_back({pen, s * s * s * start + 3 * s * t * (s * a + t * b) + t * t * t * end});
            pen = segments.back().to;
        }
        return 0;
    }
    // The same curve as a cubic: from (0, 0) by (3, 3) to (6, 0) the control points become (2, 2)
    // and (4, 2).
    int Conic(Vec2 control, Vec2 end) {
        return Curve((pen + control * 2.0f) / 3.0f, (end + control * 2.0f) / 3.0f, end);
    }
    // Lines are cut up too, since the constructor keeps or drops each piece as a whole.
    int Line(Vec2 end) { return Conic((pen + end) / 2.0f, end); }
};

std::vector<Segment> Flatten(FT_Outline& outline) {
    using Point = const FT_Vector*;
    constexpr auto kPixels = Flattener::Pixels;
    const FT_Outline_Funcs steps{
        .move_to =
            [](Point to, void* self) {
                static_cast<Flattener*>(self)->pen = kPixels(to);
                return 0;
            },
        .line_to = [](Point to, void* self) { return static_cast<Flattener*>(self)->Line(kPixels(to)); },
        .conic_to = [](Point control, Point to,
                       void* self) { return static_cast<Flattener*>(self)->Conic(kPixels(control), kPixels(to)); },
        .cubic_to =
            [](Point a, Point b, Point to, void* self) {
                return static_cast<Flattener*>(self)->Curve(kPixels(a), kPixels(b), kPixels(to));
            },
    };
    Flattener flattener;
    FT_Outline_Decompose(&outline, &steps, &flattener);
    return std::move(flattener.segments);
}

// Lowers the squared distances of the pixels within reach of a segment.
void Approach(const Segment& segment, int reach, const DistanceField& field, float* squared) {
    // No pixel outside this box can come closer than `reach`, the starting distance.
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(segment.from, segment.to)) - reach, 0);
    const glm::ivec2 high =
        glm::min(glm::ivec2(glm::max(segment.from, segment.to)) + reach + 1, glm::ivec2(field.width, field.height));
    const Vec2 along = segment.to - segment.from;
    // The floor avoids a division by zero for a segment without length.
    const float inverse = 1 / std::max(glm::dot(along, along), 1e-6f);
    for (int y = low.y; y < high.y; ++y) {
        float* const row = squared + y * field.width;
        const float dy = static_cast<float>(y) + 0.5f - segment.from.y;
        for (int x = low.x; x < high.x; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - segment.from.x;
            const float projected = (dx * along.x + dy * along.y) * inverse;
            // Past an end of the segment the distance is to that end point.
            const float t = projected < 0 ? 0 : projected > 1 ? 1 : projected;
            const float distance = (dx - t * along.x) * (dx - t * along.x) + (dy - t * along.y) * (dy - t * along.y);
            row[x] = distance < row[x] ? distance : row[x];
        }
    }
}

}  // namespace

DistanceField::DistanceField(FT_GlyphSlotRec_& glyph, int reach) {
    FT_Outline& outline = glyph.outline;
    if (glyph.format != FT_GLYPH_FORMAT_OUTLINE || outline.n_points == 0) return;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // One spare pixel makes up for the division dropping fractions: with `reach` 4, xMin 130 and
    // xMax 650 give left -3 and width 18.
    left = static_cast<int>(box.xMin / kUnitsPerPixel) - reach - 1;
    bottom = static_cast<int>(box.yMin / kUnitsPerPixel) - reach - 1;
    width = static_cast<int>(box.xMax / kUnitsPerPixel) + reach + 1 - left;
    height = static_cast<int>(box.yMax / kUnitsPerPixel) + reach + 1 - bottom;
    FT_Outline_Translate(&outline, -left * kUnitsPerPixel, -bottom * kUnitsPerPixel);

    // The plain filled glyph tells inside from outside.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    // The negative pitch puts the bottom row first, as y runs up in the outline.
    const FT_Bitmap target{.rows = static_cast<unsigned>(height),
                           .width = static_cast<unsigned>(width),
                           .pitch = -width,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(glyph.library, &outline, &target);

    // Pixels that no segment lowers keep this value and end as 0 or 255.
    std::vector<float> squared(coverage.size(), static_cast<float>(reach * reach));
    for (const Segment& segment : Flatten(outline)) {
        // Where strokes overlap, a part of the outline lies buried in the glyph and is no edge.
        const glm::ivec2 middle((segment.from + segment.to) / 2.0f - 0.5f);
        // The four pixels whose centres surround the middle: for (7.2, 3.9) columns 6 and 7, rows
        // 3 and 4. The margin around the glyph keeps them in range.
        const std::uint8_t* const around = &coverage[middle.y * width + middle.x];
        const bool isBuried = (around[0] & around[1] & around[width] & around[width + 1]) == UINT8_MAX;
        if (!isBuried) Approach(segment, reach, *this, squared.data());
    }

    distances.resize(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        const float fraction = std::sqrt(squared[i]) / static_cast<float>(reach);
        const float inward = coverage[i] > UINT8_MAX / 2 ? fraction : -fraction;
        // With `reach` 4, a pixel 2 outside gives (-0.5 + 1) / 2 * 255, rounded to 64, and one 2
        // inside gives 191.
        distances[i] = static_cast<std::uint8_t>(std::lround((inward + 1) / 2 * UINT8_MAX));
    }
}

}  // namespace zestora
