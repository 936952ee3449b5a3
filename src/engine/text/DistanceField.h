// Turns a glyph's outline into the distance from each pixel to its edge. FreeType can do this too, but takes over
// 3 ms a glyph, which stalls the first frame of every panel.
#pragma once

#include <cstdint>
#include <vector>

struct FT_GlyphSlotRec_;

namespace zestora {

struct DistanceField {
    // The bytes run from 0, `reach` pixels outside the edge, to 255, as far inside. Empty for a blank glyph.
    DistanceField(FT_GlyphSlotRec_& glyph, int reach);

    // The bottom left corner, in pixels from the pen.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> distances;  // bottom row first
};

}  // namespace zestora
