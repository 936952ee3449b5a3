/*
 * Takes one character off a UTF-8 text, which must not be empty. On failure just the lead byte is
 * gone, so reading resumes at the next one.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace zestora {

std::optional<char32_t> TakeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length >= kSmallestOfLength.size() || text.size() < length - 1) return std::nullopt;

    // The euro sign, E2 82 AC, has length 3: the mask 0x0F leaves 2, and six bits from each
    // further byte give 0x82, then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses longer forms than needed, such as C0 80 for 0.
    if (character < kSmallestOfLength[length] || character > 0x10FFFF || surrogate) return std::nullopt;
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace zestora
