/*
 * Picks the first typeface in a fixed list that has a character, and has HarfBuzz measure its
 * advance and kerning. Find and Kerning keep what they work out, and typefaces are opened when
 * first needed. Glyphs point into the static list, so typefaces can be compared by address.
 */
#include "engine/text/Fonts.h"

#include <hb.h>

#include <array>

#include "engine/core/Log.h"

namespace zestora {
namespace {

// In order of preference.
constexpr std::array<Fonts::Typeface, 2> kTypefaces{{
    {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 0.016f},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.004f},
}};
constexpr int kUnitsPerEm = 4096;
constexpr float kNarrowSpace = 0.16f;

float Ems(hb_position_t units) { return static_cast<float>(units) / kUnitsPerEm; }

}  // namespace

const Fonts::Glyph& Fonts::Find(char32_t character) {
    if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
    // Resolve may call Find again and add entries; references handed out earlier stay valid, as an
    // unordered_map does not move its elements.
    return glyphs[character] = Resolve(character);
}

Fonts::Glyph Fonts::Resolve(char32_t character) {
    switch (character) {
        case U'\t':
        case U'\u00A0': return Find(U' ');
        case U'\u2009':
        case U'\u202F': return {.advance = kNarrowSpace};
        case U'\n':
        case U'\r':
        case U'\u200B': return {};
        default: break;
    }
    for (std::size_t i = 0; i < kTypefaces.size(); ++i) {
        hb_codepoint_t index = 0;
        if (!hb_font_get_nominal_glyph(Open(i), character, &index)) continue;
        // A space keeps its advance but gets no typeface, which marks it as nothing to draw.
        return {character == U' ' ? nullptr : &kTypefaces[i], index, Ems(hb_font_get_glyph_h_advance(Open(i), index))};
    }
    // Without the test a missing question mark would look itself up forever. The flag is set on a
    // copy, so the real question mark stays unflagged.
    Glyph substitute = character == U'?' ? Glyph{} : Find(U'?');
    substitute.isMissing = true;
    return substitute;
}

float Fonts::Kerning(char32_t left, char32_t right) {
    const Glyph& first = Find(left);
    if (first.typeface != &kTypefaces[0] || Find(right).typeface != first.typeface) return 0;
    const auto [entry, isNew] = kerning.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
    if (!isNew) return entry->second;

    const std::array<hb_codepoint_t, 2> pair{left, right};
    // A ligature would merge the pair into one glyph and leave no advance to compare.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_codepoints(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(Open(0), buffer.get(), &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // Kerning is the change in the first glyph's advance: 2048 units shaped against 2253 alone
    // gives -205 / 4096, about -0.05 em. Any other outcome of shaping leaves the stored 0.
    if (count == pair.size() && shaped[0].codepoint == first.index) {
        entry->second = Ems(hb_buffer_get_glyph_positions(buffer.get(), nullptr)[0].x_advance) - first.advance;
    }
    return entry->second;
}

hb_font_t* Fonts::Open(std::size_t typeface) {
    // Opened in list order, so that an index means the same typeface in both lists.
    while (opened.size() <= typeface) {
        const char* file = kTypefaces[opened.size()].file;
        hb_blob_t* bytes = hb_blob_create_from_file(file);
        if (hb_blob_get_length(bytes) == 0) Log::Error("Font {} cannot be read", file);
        hb_face_t* face = hb_face_create(bytes, 0);
        opened.emplace_back(hb_font_create(face), hb_font_destroy);
        hb_font_set_scale(opened.back().get(), kUnitsPerEm, kUnitsPerEm);
        // The font holds its own reference to the face, and the face to the bytes, so the local
        // ones can go.
        hb_face_destroy(face);
        hb_blob_destroy(bytes);
    }
    return opened[typeface].get();
}

}  // namespace zestora
