/*
 * Builds the kit's text styles and the names of its toned pictures. OnTone and Toned both take
 * their tone from one table, so a button's picture and its text outline stay matched.
 */
#include "foundation/kit/Style.h"

#include <algorithm>
#include <array>

namespace zestora::Kit {

namespace {

struct ToneLook {
    const char* name;
    Color edge;
};

// Indexed by the value of Tone, so the rows must keep the enum's order.
constexpr std::array<ToneLook, 7> kTones{{
    {"green", Color::Hex(0x26701a)},
    {"blue", Color::Hex(0x1c5aa6)},
    {"orange", Color::Hex(0xa84e0c)},
    {"red", Color::Hex(0x8e1f16)},
    {"grey", Color::Hex(0x625d5f)},
    {"gold", Color::Hex(0xa85a08)},
    {"purple", Color::Hex(0x512a96)},
}};

const ToneLook& LookOf(Tone tone) { return kTones[static_cast<std::size_t>(tone)]; }

}  // namespace

TextStyle Ink(float size, Align align, Color color) { return {.size = size, .color = color, .align = align}; }

// The outline grows with the text but never falls below 3.5: size 40 gets 4.8, while size 20 would
// get 2.4 and is raised.
TextStyle Outlined(float size, Align align, Color color) {
    return {.size = size, .color = color, .outlineWidth = std::max(3.5f, size * 0.12f), .align = align};
}

TextStyle OnTone(Tone tone, float size) {
    TextStyle style = Outlined(size);
    style.outline = LookOf(tone).edge;
    style.wrap = false;
    return style;
}

std::string Toned(const std::string& family, Tone tone) { return family + "_" + LookOf(tone).name; }

}  // namespace zestora::Kit
