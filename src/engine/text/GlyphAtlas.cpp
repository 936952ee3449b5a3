#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>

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
    if (isNew && glyph.typeface) entry->second = Render(glyph);
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Render(const Fonts::Glyph& glyph) {
    // Distances are taken from a plain bitmap: FreeType's other way, from the outline, is slow and trips over the
    // overlapping strokes of accented and Chinese letters.
    const FT_Face face = Open(*glyph.typeface);
    if (!face || FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->bitmap.rows == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    MakeRoom(width, height);
    Texture& page = *pages.back();
    for (int y = 0; y < height; ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, width, &page.image.pixels[(cursorY + y) * kPageSize + cursorX]);
    }
    ++page.revision;

    const int left = face->glyph->bitmap_left;
    const int top = face->glyph->bitmap_top;
    const Entry entry{&page,
                      {Fraction(left, top - height, kPixelsPerEm), Fraction(left + width, top, kPixelsPerEm)},
                      Fraction(cursorX - left, cursorY + top, kPageSize),
                      Fraction(kPixelsPerEm, -kPixelsPerEm, kPageSize)};
    cursorX += width;
    rowHeight = std::max(rowHeight, height);
    return entry;
}

void GlyphAtlas::MakeRoom(int width, int height) {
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
        const int spread = static_cast<int>(kReach * kPixelsPerEm);
        FT_Property_Set(created, "bsdf", "spread", &spread);
    }
    const auto [face, isNew] = faces.try_emplace(&typeface);
    if (isNew && FT_New_Face(library.get(), typeface.file, 0, &face->second) == 0) {
        FT_Set_Pixel_Sizes(face->second, 0, kPixelsPerEm);
    }
    return face->second;
}

}  // namespace zestora
