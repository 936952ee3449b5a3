// The glyphs drawn so far, as distance fields: one picture of a glyph serves every size, scale and outline width.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"
#include "engine/text/Fonts.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace zestora {

class GlyphAtlas {
public:
    // How far from a glyph's edge distances reach, in ems; the bytes 0 to 255 run from this far out to this far in.
    static constexpr float kReach = 0.25f;

    struct Entry {
        const Texture* page = nullptr;  // null when there is nothing to draw
        Rect box;                       // in ems from the pen
        Vec2 uvOfPen;
        Vec2 uvPerEm;

        Vec2 Uv(Vec2 ems) const { return uvOfPen + ems * uvPerEm; }
    };

    const Entry& Find(const Fonts::Glyph& glyph);

private:
    Entry Render(const Fonts::Glyph& glyph);
    FT_FaceRec_* Open(const Fonts::Typeface& typeface);
    // Moves `cursor` to a free place of that size on the last page.
    void MakeRoom(int width, int height);

    std::shared_ptr<FT_LibraryRec_> library;  // owns the faces
    std::map<const Fonts::Typeface*, FT_FaceRec_*> faces;
    std::map<std::pair<const Fonts::Typeface*, unsigned>, Entry> entries;
    std::vector<std::shared_ptr<Texture>> pages;
    int cursorX = 0;
    int cursorY = 0;
    int rowHeight = 0;
};

}  // namespace zestora
