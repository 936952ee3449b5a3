// The kit's colours and text styles.
#pragma once

#include <string>

#include "engine/text/Text.h"

namespace zestora::Kit {

// Green confirms, blue is a video or a side action, orange is navigation, grey is unavailable.
enum class Tone { Green, Blue, Orange, Red, Grey, Gold, Purple };

inline constexpr Color kOutline = Color::Hex(0x5b2f1e);
inline constexpr Color kBrown = Color::Hex(0x7a4526);
inline constexpr Color kAccent = Color::Hex(0xd23c28);
inline constexpr Color kLeaf = Color::Hex(0x3a9622);
inline constexpr Color kSunlight = Color::Hex(0xfff2b0);
inline constexpr Color kYellow = Color::Hex(0xffe14d);
inline constexpr Color kDim = Color::Hex(0x2a1430, 0.7f);

// Text on cream.
TextStyle Ink(float size = 36, Align align = Align::Centre, Color color = kBrown);
// Text on pictures: white with a dark outline.
TextStyle Outlined(float size = 40, Align align = Align::Centre, Color color = {});
// One line on a button or ribbon of that tone.
TextStyle OnTone(Tone tone, float size);
// The picture of a family in that tone: "kit/button" gives "kit/button_green".
std::string Toned(const std::string& family, Tone tone);

}  // namespace zestora::Kit
