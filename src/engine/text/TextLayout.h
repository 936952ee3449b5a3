// Where each letter of a text goes: lines are wrapped to the box, and the size shrinks until they fit.
#pragma once

#include <optional>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"

namespace zestora {

struct TextLayout {
    struct Placed {
        const Fonts::Glyph* glyph;
        Vec2 pen;  // on the baseline, from the middle of the box
        std::optional<Color> color;
    };

    TextLayout() = default;
    // A side of `box` that is zero sets no limit.
    TextLayout(Fonts& fonts, const RichText& text, const TextStyle& style, Vec2 box);

    // How many glyphs each line holds, from the top.
    std::vector<int> LineLengths() const;

    std::vector<Placed> glyphs;  // without the blanks
    float fontSize = 0;
    int lineCount = 0;
    Vec2 size{0, 0};
    // Even at the smallest size the text is too large, or a word had to be split.
    bool overflows = false;
    bool lacksGlyphs = false;
};

}  // namespace zestora
