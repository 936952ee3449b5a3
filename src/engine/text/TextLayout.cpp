/*
 * Measures the text once as a single line in ems, then lets Wrap cut that line for one font size
 * after another until it fits the box. As the measures are in ems, a new size needs no new
 * look-ups. The chosen lines may be balanced, and are then turned into pen positions from the
 * middle of the box, with y upwards. Cells and letters share their indices.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/LineBreaks.h"

namespace zestora {
namespace {

// In ems. Lines are centred on their capitals, which is where the eye puts their middle.
constexpr float kLineHeight = 1.22f;
constexpr float kBaselineBelowMiddle = 0.37f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// In design pixels. A box made from a text's own measure must hold it despite rounding.
constexpr float kSlack = 0.1f;
constexpr float kShrinkStep = 1;
// Halvings of the span of widths tried when balancing lines: enough for a thousandth of it.
constexpr int kBalanceSteps = 10;

struct Cell {
    char32_t character;
    const Fonts::Glyph* glyph;
    float left;  // in ems, were the whole text one line

    float Right() const { return left + glyph->advance; }
};

// Cells from `begin` up to but not including `end`, with the width in ems.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool splitsWord = false;
};

std::vector<Cell> SetInOneLine(Fonts& fonts, const RichText& text) {
    std::vector<Cell> cells;
    cells.reserve(text.letters.size());
    for (const RichText::Letter& letter : text.letters) {
        const float left =
            cells.empty() ? 0 : cells.back().Right() + fonts.Kerning(cells.back().character, letter.character);
        cells.push_back({letter.character, &fonts.Find(letter.character), left});
    }
    return cells;
}

// Fills lines greedily. With a width of 3 and characters 1 em wide, "ab cd" reaches 4 at 'c' and
// is cut before it, giving "ab" and "cd"; "abcd" has no break, so it becomes "abc" and "d" and
// splitsWord is set.
Block Wrap(const std::vector<Cell>& cells, float width) {
    Block block;
    std::size_t begin = 0;
    const auto endLine = [&](std::size_t end, std::size_t next, bool trim) {
        while (trim && end > begin && IsBreakingSpace(cells[end - 1].character)) --end;
        block.lines.push_back({begin, end, end > begin ? cells[end - 1].Right() - cells[begin].left : 0});
        block.size.x = std::max(block.size.x, block.lines.back().width);
        begin = next;
    };

    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const char32_t character = cells[i].character;
        if (character == U'\n') endLine(i, i + 1, true);
        // A line's first character stays however wide it is, or the loop below would cut empty
        // lines. Spaces may stick out, as they are trimmed.
        if (i <= begin || IsBreakingSpace(character)) continue;
        if (width != kUnlimited && CanBreakBetween(cells[i - 1].character, character)) lastBreak = i;
        while (i > begin && cells[i].Right() - cells[begin].left > width) {
            block.splitsWord |= lastBreak <= begin;
            const std::size_t end = lastBreak > begin ? lastBreak : i;
            endLine(end, end, true);
        }
    }
    // Without a limit the last spaces count, so that a caret can follow what was typed.
    if (!cells.empty()) endLine(cells.size(), cells.size(), width != kUnlimited);
    // The first line counts 1 em and each further one 1.22, so three lines are 3.44.
    if (!cells.empty()) block.size.y = 1 + kLineHeight * static_cast<float>(block.lines.size() - 1);
    return block;
}

// The narrowest width, in ems, that keeps the lines as few.
Block Balanced(const std::vector<Cell>& cells, const Block& wrapped) {
    Block narrowest = wrapped;
    // Two lines with the wider at 10 start from the span 5 to 10 and try 7.5 first. A width that
    // adds a line or splits a word raises the lower bound. Needs at least one line, for the
    // division.
    float low = wrapped.size.x / static_cast<float>(wrapped.lines.size());
    float high = wrapped.size.x;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float width = (low + high) / 2;
        Block tried = Wrap(cells, width);
        if (tried.lines.size() == wrapped.lines.size() && !tried.splitsWord) {
            narrowest = std::move(tried);
            high = width;
        } else {
            low = width;
        }
    }
    return narrowest;
}

// For a box 200 wide and a line of 120: left -100, centre -60, right -20.
float LeftOf(float lineWidth, float boxWidth, Align align) {
    switch (align) {
        case Align::Left: return -boxWidth / 2;
        case Align::Right: return boxWidth / 2 - lineWidth;
        default: return -lineWidth / 2;
    }
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, const RichText& text, const TextStyle& style, Vec2 box) {
    const std::vector<Cell> cells = SetInOneLine(fonts, text);
    const Vec2 limit{box.x > 0 ? box.x + kSlack : kUnlimited, box.y > 0 ? box.y + kSlack : kUnlimited};
    // A minimum above the style's size does not enlarge the text, and the floor of 1 keeps the
    // division below from zero.
    const float smallest = std::max(1.0f, std::min(style.minSize, style.size));

    Block block;
    // The last step is cut short to land on the smallest size: 27.5, 26.5, 26.
    for (fontSize = std::max(style.size, smallest);; fontSize = std::max(fontSize - kShrinkStep, smallest)) {
        block = Wrap(cells, style.wrap ? limit.x / fontSize : kUnlimited);
        size = block.size * fontSize;
        overflows = block.splitsWord || size.x > limit.x || size.y > limit.y;
        if (!overflows || fontSize <= smallest) break;
    }
    // One line that is a little too long looks better than a split word.
    if (block.splitsWord && size.y > limit.y && limit.y < fontSize * (1 + kLineHeight)) {
        block = Wrap(cells, kUnlimited);
        size = block.size * fontSize;
    }

    // Balancing keeps the number of lines, and so the height, and does not widen them, so the
    // result still fits.
    if (style.balance && style.wrap && !overflows && block.lines.size() > 1) {
        block = Balanced(cells, block);
        size = block.size * fontSize;
    }

    lineCount = static_cast<int>(block.lines.size());
    // The first baseline lies 0.87 em below the top: one line at size 40 gives 20 - 34.8 = -14.8.
    float baseline = (style.top ? box.y : size.y) / 2 - (0.5f + kBaselineBelowMiddle) * fontSize;
    for (const Line& line : block.lines) {
        const float left = LeftOf(line.width * fontSize, box.x, style.align);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            lacksGlyphs |= cells[i].glyph->isMissing;
            const float x = left + (cells[i].left - cells[line.begin].left) * fontSize;
            // A blank is not placed, but its advance is already in the `left` of the cells after
            // it.
            if (cells[i].glyph->typeface) glyphs.push_back({cells[i].glyph, {x, baseline}, text.letters[i].color});
        }
        baseline -= kLineHeight * fontSize;
    }
}

std::vector<int> TextLayout::LineLengths() const {
    std::vector<int> lengths;
    std::optional<float> baseline;
    for (const Placed& letter : glyphs) {
        // An empty optional differs from any number, so the first letter opens a line. Lines of
        // blanks alone leave no glyphs and are not counted.
        if (letter.pen.y != baseline) lengths.push_back(0);
        baseline = letter.pen.y;
        ++lengths.back();
    }
    return lengths;
}

}  // namespace zestora
