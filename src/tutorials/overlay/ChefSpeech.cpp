/*
 * Chooses one of four stands for the chef and her bubble, left or right with the bubble beside or
 * above her, and builds the nodes there. KeepClearOf drives it: it scores each stand by the area
 * it would hide, and rebuilds everything when the stand or the view's size changes. ChefRect and
 * BubbleRect serve both the scoring and the building, so what is measured is what is drawn.
 */
#include "tutorials/overlay/ChefSpeech.h"

#include <algorithm>
#include <array>

#include "engine/anim/Tween.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora {
namespace {

constexpr Vec2 kChefSize{300, 472};
constexpr float kSunkenBy = 14;  // her waist stays under the screen's edge while she bobs
constexpr float kWidestStage = 2100;
constexpr float kEdgeMargin = 30;
constexpr float kBubbleWidth = 620;
constexpr float kSentenceHeight = 200;
constexpr float kIllustrationHeight = 130;
constexpr float kTailLength = 44;
constexpr float kMouthHeight = 240;
constexpr float kPromptHeight = 50;
constexpr float kAreaWorthMoving = 60 * 60;

const char* PortraitOf(ChefMood mood) {
    switch (mood) {
        case ChefMood::Wink: return "chef/portrait_wink";
        case ChefMood::Think: return "chef/portrait_think";
        case ChefMood::Sad: return "chef/portrait_sad";
        case ChefMood::Happy: break;
    }
    return "chef/portrait_happy";
}

float SharedArea(const Rect& a, const Rect& b) {
    // Clamped on each axis before the product, as two negative sides would multiply to a positive
    // area.
    const Vec2 shared = glm::max(a.Intersection(b).Size(), 0.f);
    return shared.x * shared.y;
}

}  // namespace

std::function<void(Node&)> Pictured(std::string picture) {
    return [picture = std::move(picture)](Node& place) { Kit::Icon(place, picture, {0, 0}, place.size.y); };
}

void ChefSpeech::KeepClearOf(const std::vector<Rect>& places) {
    // The side away from the first place, or the left when there is none or it is in the middle.
    // On a tie min takes the earliest stand, so this side beats the other, and beside beats above.
    const float away = !places.empty() && places.front().Centre().x < 0 ? 1 : -1;
    const std::array stands{Stand{away, false}, Stand{-away, false}, Stand{away, true}, Stand{-away, true}};
    const Stand best = std::ranges::min(stands, {}, [&](Stand at) { return AreaHidden(at, places); });
    // The margin keeps her from hopping between two stands that are nearly as good.
    const bool moves = !stand || AreaHidden(*stand, places) > AreaHidden(best, places) + kAreaWorthMoving;
    if (moves) stand = best;
    if (moves || builtForView != GetNode().Size()) Build();
}

Rect ChefSpeech::ChefRect(Stand at) const {
    const Vec2 view = GetNode().Size();
    // Past the widest stage she moves no further out: x stops at (2100 - 300) / 2 - 30 = 870.
    const float x = (std::min(view.x, kWidestStage) - kChefSize.x) / 2 - kEdgeMargin;
    return Rect::Around({at.side * x, (kChefSize.y - view.y) / 2 - kSunkenBy}, kChefSize);
}

Rect ChefSpeech::BubbleRect(Stand at) const {
    const Rect chef = ChefRect(at);
    const Vec2 size{kBubbleWidth, kSentenceHeight + (advice.illustration ? kIllustrationHeight : 0)};
    if (at.isAbove) {
        // Moves the bubble inwards by (620 - 300) / 2 = 160, which lines its outer edge up with
        // hers.
        const float x = chef.Centre().x - at.side * (size.x - kChefSize.x) / 2;
        return Rect::Around({x, chef.max.y + kTailLength + size.y / 2}, size);
    }
    const float x = chef.Centre().x - at.side * ((kChefSize.x + size.x) / 2 + kTailLength / 2);
    return Rect::Around({x, chef.min.y + kMouthHeight + kSunkenBy}, size);
}

float ChefSpeech::AreaHidden(Stand at, const std::vector<Rect>& places) const {
    Rect bubble = BubbleRect(at);
    // BubbleRect leaves out the prompt, which hangs below the bubble.
    bubble.min.y -= kPromptHeight;
    float area = 0;
    for (const Rect& place : places) area += SharedArea(place, ChefRect(at)) + SharedArea(place, bubble);
    return area;
}

void ChefSpeech::Build() {
    builtForView = GetNode().Size();
    GetNode().DestroyChildren();
    const Vec2 place = ChefRect(*stand).Centre();
    // Starts her own height lower and slides up. The bobbing is put on the picture instead, so
    // that the two movements do not fight over one position.
    Node& chef = GetNode().AddChild("Chef", place - Vec2(0, kChefSize.y));
    Animate(chef).Real().MoveTo(place, 0.25f, Ease::QuintOut);
    Kit::Bob(Kit::Image(chef, PortraitOf(advice.mood)).GetNode(), 4);
    BuildBubble();
}

void ChefSpeech::BuildBubble() {
    const Rect place = BubbleRect(*stand);
    const Vec2 size = place.Size();
    Node& speech = GetNode().AddChild("Speech", place.Centre());
    const Vec2 tailSide = stand->isAbove ? Anchor::Bottom : Vec2(stand->side, 0);
    // Above her, the bubble's middle is not over hers, so the tail is shifted back to her.
    const float tailShift = stand->isAbove ? ChefRect(*stand).Centre().x - place.Centre().x : 0;
    Kit::SpeechBubble(speech, {}, {0, 0}, size, tailSide, tailShift);
    // The sentence keeps to the top 200 of the bubble: its middle is at 2 without an illustration
    // and at 67 with one, which leaves the lower part free.
    Kit::Label(speech, advice.text, {0, (size.y - kSentenceHeight) / 2 + 2}, {size.x - 64, kSentenceHeight - 44},
               Kit::Ink(40));
    if (advice.illustration) {
        advice.illustration(
            speech.AddChild("Illustration", {0, 24 - kSentenceHeight / 2}).Sized(size.x - 64, kIllustrationHeight - 6));
    }
    if (advice.gesture == Gesture::Read) {
        // Just under the bubble. When that is over her head, the prompt moves 110 inwards, away
        // from the tail.
        const Vec2 at{stand->isAbove ? -stand->side * 110 : 0, -(size.y + kPromptHeight) / 2};
        Text& prompt = Kit::Label(speech, Tr("tut_tap_to_continue"), at, {380, kPromptHeight}, Kit::Outlined(30));
        Kit::Pulse(prompt.GetNode(), 0.05f);
    }
    Kit::PopIn(speech, 0.05f);
}

}  // namespace zestora
