// The chef who stands at the left of a prompt and speaks its text.
#pragma once

#include <string_view>
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Language.h"

namespace zestora {

// A prompt's frame of this size leaves a column at kPromptColumn, under the speech bubble, for its controls.
inline const Vec2 kPromptSize{1180, 680};
inline constexpr float kPromptColumn = 175;

// `mood` is happy, wink, sad or think. Returns the chef.
Sprite& AddChefCorner(Node& body, std::string_view mood, Phrase says, float bubbleHeight = 280);

}  // namespace zestora
