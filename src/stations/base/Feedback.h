// The motions, effects and sounds with which all pieces of a kitchen answer the player.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace zestora {

class Node;

namespace KitchenSfx {
inline constexpr std::string_view kTake = "sfx/tap";
inline constexpr std::string_view kProcess = "sfx/place";
inline constexpr std::string_view kComplete = "sfx/done";
inline constexpr std::string_view kBurn = "sfx/burn";
inline constexpr std::string_view kStore = "sfx/plate";
inline constexpr std::string_view kAddIngredient = "sfx/topping";
inline constexpr std::string_view kServe = "sfx/serve";
inline constexpr std::string_view kTapPlate = "sfx/tap";
inline constexpr std::string_view kTapNone = "sfx/tick";
}  // namespace KitchenSfx

// Swells the piece a little, and lets it go back.
void PlayTapPulse(Node& piece);
// "Tap this first": the piece jumps up in front of its neighbours, and the device vibrates.
void PlayHintHop(Node& piece, Vec2 originPosition);

// Each is left where the piece is now, and is gone after two seconds.
void ShowInstantCookEffect(const Node& piece);
void ShowAutoServeEffect(const Node& piece);

}  // namespace zestora
