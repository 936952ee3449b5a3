/*
 * Paints a face out of filled ovals, with colours chosen by a hash of the seed. Fill blends one
 * oval over what is already in the image, and Shape adds an outline around a group of them.
 * PaintPortrait works from back to front, so the order of its calls decides what covers what.
 */
#include "platform/backend/Portrait.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zestora {
namespace {

using Rgb = unsigned;

constexpr int kSide = 100;
constexpr float kOutlineWidth = 2.2f;
constexpr Rgb kOutline = 0x5b2f1e, kWhite = 0xffffff, kBlush = 0xff8f80, kTongue = 0xf4685a;
constexpr std::array<Rgb, 5> kBackdrops{0x8fdcff, 0xffe07a, 0xffb3cf, 0xa8e6b0, 0xcdb4ff};
constexpr std::array<Rgb, 4> kSkins{0xffdcb8, 0xf2bd8d, 0xd39a68, 0xa86c45};
constexpr std::array<Rgb, 5> kHairs{0x3a333f, 0x8b5233, 0xf2b256, 0xc9552b, 0xb9bfc9};
constexpr std::array<Rgb, 4> kShirts{0xf05a45, 0x2a93e0, 0x46ae2b, 0xff9a2e};

struct Oval {
    float x, y, radiusX, radiusY;
    int top = 0;  // nothing above this row is painted
};

// The reach is 0 at the centre and 1 on the edge. Scaled by the smaller radius it approximates the
// distance to the edge in pixels, which gives a soft rim: with radius 8, a reach of 1 covers half
// and 0.9375 covers fully.
void Fill(Image& image, const Oval& oval, Rgb color, float opacity = 1) {
    const int lastRow = std::min(kSide - 1, static_cast<int>(oval.y + oval.radiusY) + 1);
    // Starts a row early to include the soft rim; oval.top, 0 by default, also keeps the row from
    // going negative.
    for (int y = std::max(oval.top, static_cast<int>(oval.y - oval.radiusY) - 1); y <= lastRow; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float reach = std::hypot((x + 0.5f - oval.x) / oval.radiusX, (y + 0.5f - oval.y) / oval.radiusY);
            const float pixelsInside = (1 - reach) * std::min(oval.radiusX, oval.radiusY);
            const float cover = opacity * std::clamp(pixelsInside + 0.5f, 0.f, 1.f);
            if (cover == 0) continue;
            const std::array<Rgb, Image::kChannels> paint{color >> 16, color >> 8 & 0xff, color & 0xff, 0xff};
            std::uint8_t* pixel = image.At(x, y);
            for (int c = 0; c < Image::kChannels; ++c) pixel[c] = std::lround(std::lerp(pixel[c], paint[c], cover));
        }
    }
}

// Ovals of one colour inside one common outline.
void Shape(Image& image, std::initializer_list<Oval> ovals, Rgb color) {
    // All outlines come before any filling, so where ovals overlap the fillings hide the lines
    // between them.
    for (const Oval& o : ovals) Fill(image, {o.x, o.y, o.radiusX + kOutlineWidth, o.radiusY + kOutlineWidth}, kOutline);
    for (const Oval& oval : ovals) Fill(image, oval, color);
}

}  // namespace

Image PaintPortrait(std::string_view seed) {
    std::size_t choices = std::hash<std::string_view>()(seed);
    const auto pick = [&choices](const auto& palette) {
        // Takes one digit of the number in the base of the palette's size and keeps the rest. With
        // 23 and four colours it picks index 3 and leaves 5; five colours then give index 0 and
        // leave 1.
        return palette[std::exchange(choices, choices / palette.size()) % palette.size()];
    };
    // Each pick uses up part of the hash, so changing the order of the picks changes the colours
    // for existing seeds.
    const Rgb skin = pick(kSkins), hair = pick(kHairs);

    Image image(kSide, kSide);
    // The radii equal the full side, so even the corners are covered completely.
    Fill(image, {50, 50, kSide, kSide}, pick(kBackdrops));
    Fill(image, {50, 48, 45, 45}, kWhite, 0.35f);
    Shape(image, {{50, 104, 36, 26}}, pick(kShirts));
    Shape(image, {{50, 78, 8, 8}}, skin);
    Shape(image, {{50, 43, 31, 30}}, hair);
    Shape(image, {{23, 55, 4, 5}, {77, 55, 4, 5}, {50, 52, 26, 25}}, skin);
    // Hair is painted a second time, now over the skin, to form the fringe; the first hair oval
    // lies behind the head.
    Shape(image, {{33, 30, 11, 10}, {50, 24, 15, 11}, {67, 30, 11, 10}}, hair);
    Fill(image, {44, 20, 7, 2.5f}, kWhite, 0.4f);
    for (const float side : {-1.f, 1.f}) {
        Fill(image, {50 + side * 17, 62, 5, 3.2f}, kBlush, 0.6f);
        Fill(image, {50 + side * 11, 53, 3.8f, 5}, kOutline);
        // Centred on 49 instead of 50, so both highlights sit one pixel left of their eye's centre
        // instead of mirroring each other.
        Fill(image, {49 + side * 11, 51, 1.5f, 1.5f}, kWhite);
    }
    // The last value cuts off everything above row 63, the oval's centre, which leaves a half oval
    // with a flat top.
    Fill(image, {50, 63, 8, 8.5f, 63}, kOutline);
    Fill(image, {50, 68, 4.2f, 2.3f}, kTongue);
    return image;
}

}  // namespace zestora
