/*
 * Reads a marked-up text front to back into coloured letters and a plain string. Open tags form a
 * stack whose top colours the letters, so the outer colour returns when a nested tag closes.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

namespace zestora {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// False leaves the source untouched, so the '<' is then read as an ordinary character. A closing
// tag with nothing open is dropped.
bool TakeTag(std::string_view& source, std::vector<Color>& colors) {
    if (source.starts_with(kClose)) {
        if (!colors.empty()) colors.pop_back();
        source.remove_prefix(kClose.size());
        return true;
    }
    const std::size_t end = source.starts_with(kOpen) ? source.find('>') : source.npos;
    const auto color =
        end == source.npos ? std::nullopt : Color::Parse(source.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return false;
    colors.push_back(*color);
    source.remove_prefix(end + 1);
    return true;
}

}  // namespace

RichText::RichText(std::string_view source) {
    std::vector<Color> colors;
    while (!source.empty()) {
        if (source.front() == '<' && TakeTag(source, colors)) continue;
        // TakeCharacter moves the source on, by at least one byte even on failure, which is what
        // ends the loop.
        const char* const start = source.data();
        const std::optional<char32_t> character = TakeCharacter(source);
        isMalformed |= !character;
        plain += character ? std::string_view(start, source.data()) : "?";
        letters.push_back({character.value_or(U'?'), colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
}

}  // namespace zestora
