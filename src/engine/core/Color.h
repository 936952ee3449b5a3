// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zestora {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Red sits in bits 16 to 23 and anything above is masked off: 0xFF8000 gives 1, 128/255 and 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    // Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included; a default Color is opaque white and changes
    // nothing.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

// Blends alpha like the other channels. t is not clamped, so values outside 0 to 1 go past the two
// ends.
constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace zestora
