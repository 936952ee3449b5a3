/*
 * Turns FreeType outlines into distance fields and packs them in rows on square pages. Find
 * answers from its table or has Render load, convert and copy the glyph, with MakeRoom choosing
 * the spot first. Only the last page is filled; entries go on pointing to earlier ones.
 */
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/text/DistanceField.h"

namespace zestora {
namespace {

constexpr int kPixelsPerEm = 56;
constexpr int kPageSize = 1024;

std::shared_ptr<Texture> NewPage() {
    auto page = std::make_shared<Texture>();
    page->source = Texture::Source::Distances;
    page->image.width = page->image.height = kPageSize;
    page->image.pixels.resize(kPageSize * kPageSize);
    return page;
}

Vec2 Fraction(int x, int y, int whole) { return Vec2(x, y) / static_cast<float>(whole); }

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Fonts::Glyph& glyph) {
    const auto [entry, isNew] = entries.try_emplace({glyph.typeface, glyph.index});
    // Blanks keep an empty entry, and so does a glyph that fails to render, so neither is tried
    // again.
    if (isNew && glyph.typeface) entry->second = Render(glyph);
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Render(const Fonts::Glyph& glyph) {
    const FT_Face face = Open(*glyph.typeface);
    if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const DistanceField field(*face->glyph, static_cast<int>(kReach * kPixelsPerEm));
    if (field.distances.empty()) return {};

    MakeRoom(field.width, field.height);
    // Must follow MakeRoom, which may have added this page.
    Texture& page = *pages.back();
    for (int y = 0; y < field.height; ++y) {
        std::copy_n(&field.distances[y * field.width], field.width,
                    &page.image.pixels[(cursorY + y) * kPageSize + cursorX]);
    }
    ++page.revision;

    // Offsets are taken from the pen, not from the field's corner: a field placed at x = 100 whose
    // left is -14 has its pen at 114 / 1024. The cursor must not move before this.
    const Entry entry{.page = &page,
                      .box = {Fraction(field.left, field.bottom, kPixelsPerEm),
                              Fraction(field.left + field.width, field.bottom + field.height, kPixelsPerEm)},
                      .uvOfPen = Fraction(cursorX - field.left, cursorY - field.bottom, kPageSize),
                      .uvPerEm = Fraction(kPixelsPerEm, kPixelsPerEm, kPageSize)};
    cursorX += field.width;
    rowHeight = std::max(rowHeight, field.height);
    return entry;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // A field 60 wide at x = 1000 would end at 1060, past 1024, so it starts a new row beyond the
    // tallest field of this one.
    if (cursorX + width > kPageSize) {
        cursorX = 0;
        cursorY += std::exchange(rowHeight, 0);
    }
    if (pages.empty() || cursorY + height > kPageSize) {
        pages.push_back(NewPage());
        cursorX = cursorY = rowHeight = 0;
    }
}

FT_Face GlyphAtlas::Open(const Fonts::Typeface& typeface) {
    if (FT_Library created = nullptr; !library && FT_Init_FreeType(&created) == 0) {
        library.reset(created, FT_Done_FreeType);
    }
    const auto [face, isNew] = faces.try_emplace(&typeface);
    // try_emplace starts the face as null; if opening fails it stays so, and Render returns an
    // empty entry.
    if (isNew && FT_New_Face(library.get(), typeface.file, 0, &face->second) == 0) {
        FT_Set_Pixel_Sizes(face->second, 0, kPixelsPerEm);
    }
    return face->second;
}

}  // namespace zestora
