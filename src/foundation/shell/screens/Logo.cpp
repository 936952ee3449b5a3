/*
 * Assembles the logo from a banner and separately placed letters, each with its own hop, and
 * optionally drops them in one after another. A single growing delay drives both movements, so
 * they run through the word from left to right.
 */
#include "foundation/shell/screens/Logo.h"

#include <array>
#include "foundation/kit/Kit.h"

namespace zestora {

namespace {

struct Letter {
    const char* picture;
    float x;
    float y;
    float tilt;
};

constexpr std::array<Letter, 7> kLetters{{
    {"logo/z", -440, 6, 7},
    {"logo/e", -272, 16, 3},
    {"logo/s", -128, 24, -2},
    {"logo/t", -2, 28, 2},
    {"logo/o", 154, 2, 0},
    {"logo/r", 316, 20, -2},
    {"logo/a", 452, 8, -6},
}};

constexpr float kLetterInterval = 0.07f;

// What sits on a letter is named apart from the letters, which are the game's name.
Node& Trim(Node& letter, std::string_view picture, Vec2 at) {
    Node& trim = Kit::Image(letter, picture, at).GetNode();
    trim.name = "Trim";
    return trim;
}

void Decorate(Node& letter, std::string_view picture) {
    // Only these two letters carry an extra; the others pass through unchanged.
    if (picture == "logo/z") Kit::Sway(Trim(letter, "logo/hat", {-22, 122}).Scaled(0.82f).Rotated(9), 3);
    if (picture == "logo/o") Kit::Sway(Trim(letter, "logo/leaves", {0, 92}).Scaled(0.85f), 6);
}

void KeepHopping(Node& letter, float delay) {
    constexpr float kRestSeconds = 3.2f;
    Animate(letter)
        .Real()
        .Loop()
        .Delay(1.4f + delay)
        .MoveTo({0, 26}, 0.18f)
        .MoveTo({}, 0.4f, Ease::BounceOut)
        .Delay(kRestSeconds - delay);
}

}  // namespace

Node& AddLogo(Node& parent, Vec2 at, bool dropsIn) {
    Node& logo = parent.AddChild("Logo", at);
    Node& banner = Kit::Image(logo, "logo/cutlery", {0, -152}).GetNode();
    Kit::Label(banner, Tr("title_motto"), {0, -8}, {720, 70}, Kit::Outlined(44)).style.outline = Color::Hex(0x11605f);
    if (dropsIn) Kit::PopIn(banner, 0.5f);

    float delay = 0;
    for (const Letter& letter : kLetters) {
        // Two nodes per letter: the outer one holds place and tilt and takes the drop, the inner
        // one hops around its own origin, so the two animations never write the same position.
        Node& place = logo.AddChild("Letter", {letter.x, letter.y}).Rotated(letter.tilt);
        Node& shape = Kit::Image(place, letter.picture).GetNode();
        Decorate(shape, letter.picture);
        KeepHopping(shape, delay);
        if (dropsIn) {
            // Starts 700 above its place. The last letter sets off at 6 * 0.07 = 0.42 seconds and
            // lands at 1.02, before the first hop begins at 1.4.
            place.position.y += 700;
            Animate(place).Real().Delay(delay).MoveTo({letter.x, letter.y}, 0.6f, Ease::BounceOut);
        }
        delay += kLetterInterval;
    }
    Kit::Sparkles(logo, {0, 20}, {1100, 260});
    return logo;
}

}  // namespace zestora
