/*
 * Draws a phrase from a cached layout that is brought up to date when asked for. Translated parses
 * the text anew when there is no layout or a key's language has changed; LaidOut then places the
 * letters if the box or the shape of the style differs. Measuring and drawing both go through
 * LaidOut, so they agree. Draw fetches pictures from the glyph atlas and paints them as quads.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/PaintPicture.h"
#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace zestora {
namespace {

// 0.2125 em, short of the full reach, which leaves some distance for the soft edge.
constexpr float kWidestOutline = GlyphAtlas::kReach * 0.85f;

// Colours do not move letters, and are often animated.
bool SameShape(const TextStyle& a, const TextStyle& b) {
    // outlineWidth is left out as well, since an outline does not move letters.
    return a.size == b.size && a.align == b.align && a.wrap == b.wrap && a.top == b.top && a.balance == b.balance &&
           a.minSize == b.minSize;
}

}  // namespace

// What was last laid out, and from what.
struct Text::Layout {
    std::string language;
    RichText text;
    std::optional<Vec2> box;  // nothing until `placed` is made
    TextStyle style;
    TextLayout placed;
    std::vector<const GlyphAtlas::Entry*> pictures;  // empty until drawn
    std::vector<Vertex> quads;

    // Paints every glyph thickened by `growth` ems, in `color` unless `tagsApply` and a tag says otherwise.
    void PaintGlyphs(Painter& painter, const DrawState& state, float growth, Color color, bool tagsApply) {
        const float pixelsPerEm =
            placed.fontSize * std::sqrt(std::abs(state.transform.Determinant())) * painter.Density();
        const PackedColor plain = Pack(Shade(color, state));
        Material material{Material::Shader::Glyph};
        quads.clear();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const GlyphAtlas::Entry& picture = *pictures[i];
            const TextLayout::Placed& letter = placed.glyphs[i];
            if (!picture.page) continue;
            if (picture.page != material.texture) {
                painter.Paint(material, quads);
                quads.clear();
                material.texture = picture.page;
            }
            // Coverage rises from 0 to 1 across the one screen pixel that the thickened edge runs through.
            const float reach = std::max(growth, letter.glyph->typeface->emboldening);
            // Slope and offset of that rise over the stored distance, taken as 0 to 1. At 80
            // pixels per em and a reach of 0.016 they are 40 and 0.5 - 0.234 * 80 = -18.22, which
            // gives 0.5 at the thickened edge. The minimum keeps a stored 0 at no coverage in tiny
            // text.
            const Vec2 edge{2 * GlyphAtlas::kReach * pixelsPerEm,
                            std::min(0.0f, 0.5f + (reach - GlyphAtlas::kReach) * pixelsPerEm)};
            // Margin more than a pixel beyond the edge stays uncovered, so the quad shrinks by it:
            // with the same numbers, 0.25 - 0.016 - 0.0125 = 0.2215 em. Texture coordinates come
            // from the same box, which keeps the picture in place.
            const float unused = std::max(0.0f, GlyphAtlas::kReach - reach - 1 / pixelsPerEm);
            const Rect box = picture.box.Grown(-unused);
            const Rect area{letter.pen + box.min * placed.fontSize, letter.pen + box.max * placed.fontSize};
            // Multiplying by the style's alpha lets tagged letters fade with the rest.
            const PackedColor packed = tagsApply && letter.color
                                           ? Pack(Shade(letter.color->WithAlpha(letter.color->a * color.a), state))
                                           : plain;
            for (const Vertex& corner : MakeQuad(area, picture.Uv(box.min), picture.Uv(box.max), packed)) {
                quads.push_back({state.transform.Apply(corner.position), corner.uv, packed, edge});
            }
        }
        painter.Paint(material, quads);
    }
};

Text::Text(Phrase shown, TextStyle textStyle) : style(textStyle), phrase(std::move(shown)) {}

Text::~Text() = default;

Text& Text::Set(Phrase shown) {
    if (shown == phrase) return *this;
    phrase = std::move(shown);
    layout.reset();
    return *this;
}

Text& Text::Set(long long number) { return Set(Phrase(std::to_string(number))); }

Text::Layout& Text::Translated() const {
    // A literal does not depend on the language and is kept through a change.
    if (layout && (!phrase.isKey || layout->language == Language::Current())) return *layout;
    layout = std::make_unique<Layout>();
    layout->language = Language::Current();
    layout->text = RichText(phrase.Str());
    if (layout->text.isMalformed) Log::Error("The text of {} is not UTF-8: {}", GetNode().name, layout->text.plain);
    return *layout;
}

Text::Layout& Text::LaidOut() const {
    Layout& current = Translated();
    const Vec2 box = GetNode().Size();
    if (current.box == box && SameShape(current.style, style)) return current;
    current.box = box;
    // Colours in this copy may go stale, so Draw reads the live style.
    current.style = style;
    current.placed = TextLayout(Engine::Current().Module<Fonts>(), current.text, style, box);
    // Pictures match glyphs by index, so they must go with the old placement.
    current.pictures.clear();
    return current;
}

std::string Text::Shown() const { return Translated().text.plain; }

Vec2 Text::Measure() const { return LaidOut().placed.size; }

bool Text::Overflows() const { return LaidOut().placed.overflows; }

bool Text::LacksGlyphs() const { return LaidOut().placed.lacksGlyphs; }

std::vector<int> Text::LineLengths() const { return LaidOut().placed.LineLengths(); }

void Text::Draw(Painter& painter, const DrawState& state) {
    Layout& current = LaidOut();
    // Letters may lie outside the box: with a box of zero and left alignment, a text 100 wide runs
    // from 0 to 100. Twice its size makes room on either side.
    const Rect shown = state.transform.Bounds(Rect::Around({0, 0}, *current.box + current.placed.size * 2.0f));
    // A zero determinant would also make PaintGlyphs divide by zero pixels per em.
    if (state.transform.Determinant() == 0 || !shown.Overlaps(state.clip.value_or(painter.View()))) return;
    if (current.pictures.empty()) {
        auto& atlas = Engine::Current().Module<GlyphAtlas>();
        for (const TextLayout::Placed& letter : current.placed.glyphs)
            current.pictures.push_back(&atlas.Find(*letter.glyph));
    }
    // All outlines come first, so that none covers a neighbouring letter.
    if (style.outlineWidth > 0) {
        // Divided by the style's size, not the shrunken one, so the outline shrinks with the
        // letters: 4 at size 40 is 0.1 em.
        const float growth = std::min(style.outlineWidth / style.size, kWidestOutline);
        current.PaintGlyphs(painter, state, growth, style.outline.WithAlpha(style.outline.a * style.color.a), false);
    }
    current.PaintGlyphs(painter, state, 0, style.color, true);
}

}  // namespace zestora
