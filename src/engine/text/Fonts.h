// Which typeface draws a character, and how far it moves the pen. Lengths are in ems. Nothing here makes a bitmap,
// so texts are measured the same with and without a window.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct hb_font_t;

namespace zestora {

class Fonts {
public:
    struct Typeface {
        const char* file;
        // How far the strokes are thickened on each side.
        float emboldening;
    };

    struct Glyph {
        const Typeface* typeface = nullptr;  // null for a blank
        unsigned index = 0;
        float advance = 0;
        bool isMissing = false;
    };

    // A character that no typeface has is drawn as a question mark.
    const Glyph& Find(char32_t character);
    float Kerning(char32_t left, char32_t right);

private:
    Glyph Resolve(char32_t character);
    hb_font_t* Open(std::size_t typeface);

    std::vector<std::shared_ptr<hb_font_t>> opened;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kerning;
};

}  // namespace zestora
