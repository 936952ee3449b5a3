/*
 * Builds the left part of a prompt from a framed, gently moving portrait and a speech bubble
 * beside it.
 */
#include "foundation/shell/prompts/ChefCorner.h"

#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora {

Sprite& AddChefCorner(Node& body, std::string_view mood, Phrase says, float bubbleHeight) {
    constexpr float kBubbleTop = 245;
    Node& window = Kit::Box(body, "kit/card_blue", {-355, -15}, {330, 520}).GetNode();
    Node& inside = window.AddChild("Inside", {0, 4}).Sized(322, 504);
    // The rays are 620 across and would spill over the 322 by 504 window.
    inside.clips = true;
    Kit::Rays(inside, {0, 20}, 620, Color());
    Sprite& chef = Kit::Image(inside, "chef/portrait_" + std::string(mood), {0, -30});
    Kit::Bob(chef.GetNode(), 4);
    // The top edge stays at 245 and a taller bubble grows downwards: height 280 puts the centre at
    // 105.
    Kit::SpeechBubble(body, std::move(says), {kPromptColumn + 10, kBubbleTop - bubbleHeight / 2}, {670, bubbleHeight},
                      Anchor::Left, -bubbleHeight / 2 + 85)
        .style.size = 42;
    return chef;
}

}  // namespace zestora
