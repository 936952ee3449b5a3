// Draws a phrase in its node's rectangle, wrapping and shrinking it to fit. Understands <color=#rrggbb>.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Graphic.h"
#include "engine/text/Language.h"

namespace zestora {

enum class Align { Left, Centre, Right };

struct TextStyle {
    float size = 40;
    Color color;
    Color outline = Color::Hex(0x5b2f1e);
    float outlineWidth = 0;  // how far it reaches beyond the letters
    Align align = Align::Centre;
    bool wrap = true;
    bool top = false;      // from the top of the rectangle in place of its middle
    bool balance = false;  // wrapped lines of like length, in place of full lines and a short last one
    float minSize = 26;

    bool operator==(const TextStyle&) const = default;
};

// A rectangle of zero width or height sets no limit that way; the text is then aligned on the node itself.
class Text : public Graphic {
public:
    explicit Text(Phrase shown = {}, TextStyle textStyle = {});
    ~Text() override;

    // Cheap: nothing is laid out until the text is drawn or measured.
    Text& Set(Phrase shown);
    Text& Set(long long number);
    Text& Set(int number) { return Set(static_cast<long long>(number)); }
    // What a reader sees: translated, without tags.
    std::string Shown() const;

    Vec2 Measure() const;
    // Too large for its rectangle even at the smallest size.
    bool Overflows() const;
    bool LacksGlyphs() const;
    // How many glyphs each line holds, from the top, as drawn.
    std::vector<int> LineLengths() const;

    TextStyle style;

private:
    void Draw(Painter& painter, const DrawState& state) override;

    struct Layout;
    Layout& Translated() const;
    Layout& LaidOut() const;

    Phrase phrase;
    mutable std::unique_ptr<Layout> layout;
};

}  // namespace zestora
