/*
 * Judges a break from the two characters beside it alone: a space, hyphen or ideographic character
 * gives the opportunity, and two lists of punctuation can then forbid it.
 */
#include "engine/text/LineBreaks.h"

#include <string_view>

namespace zestora {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}’”…、。々〉》」』】〕〜・ー！％），．：；？］｝～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛";

bool IsIdeographic(char32_t character) {
    const bool kanaOrPunctuation = character >= 0x3000 && character <= 0x30FF;
    // Hangul syllables begin at 0xAC00, outside these ranges.
    const bool han = character >= 0x3400 && character <= 0x9FFF;
    const bool fullWidth = character >= 0xFF00 && character <= 0xFFEF;
    return kanaOrPunctuation || han || fullWidth;
}

}  // namespace

bool IsBreakingSpace(char32_t character) { return character == U' ' || character == U'\t' || character == 0x3000; }

bool CanBreakBetween(char32_t before, char32_t after) {
    // A run of spaces stays whole on the earlier line, where it can be trimmed.
    if (IsBreakingSpace(after)) return false;
    // Keeps "-5" and "3-4" whole.
    const bool digitFollows = after >= U'0' && after <= U'9';
    const bool opportunity =
        IsBreakingSpace(before) || (before == U'-' && !digitFollows) || IsIdeographic(before) || IsIdeographic(after);
    // The lists hold after spaces too: "a !" does not break before the mark.
    return opportunity && kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

}  // namespace zestora
