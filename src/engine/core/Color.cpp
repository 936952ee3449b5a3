/*
 * Turns hex colour text into a Color, giving nothing if any character after the '#' is not a hex
 * digit.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace zestora {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // One digit spans 0 to 15, so "#f80" gives 1, 8/15 and 0, the same as "#ff8800".
        case 3: return Color{(value >> 8) / 15.f, ((value >> 4) & 15) / 15.f, (value & 15) / 15.f};
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, (value & 255) / 255.f);
        default: return std::nullopt;
    }
}

}  // namespace zestora
