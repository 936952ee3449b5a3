/*
 * Draws one bookmark with its picture, caption and two small marks, and passes clicks to the
 * callback it was given. Awake builds the parts from the stored constructor values, so it has to
 * run before SetSelected or SetMarks, which change those parts.
 */
#include "menu/detail/DetailTabButton.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Kit.h"

namespace zestora {
namespace {

// Negative is to the left, away from the panel's frame.
constexpr float kPulledOut = -16;

}  // namespace

DetailTabButton::DetailTabButton(std::string buttonName, std::string iconPicture, Phrase label, Callback action)
    : name(std::move(buttonName)),
      picture(std::move(iconPicture)),
      caption(std::move(label)),
      onClick(std::move(action)) {}

void DetailTabButton::Awake() {
    // A node of its own for the sliding, so that the place the panel gave the bookmark stays
    // untouched.
    slide = &GetNode().AddChild("Slide");
    plate = &Kit::Image(*slide, "detail/bookmark_off");
    Node& face = Kit::BlankButton(*slide, name, {-8, 0}, {180, 190}, onClick).Face();
    Kit::Icon(face, picture, {0, 28}, 120);
    TextStyle style = Kit::Outlined(28);
    style.wrap = false;
    Kit::Label(face, caption, {0, -56}, {176, 44}, style);

    upgradeMark = &Kit::Icon(face, "icons/upgrade", {-70, 78}, 68).GetNode();
    claimMark = &Kit::Icon(face, "icons/gift", {58, 78}, 68).GetNode();
    Kit::Bob(*upgradeMark, 6, 0.9f);
    Kit::Sway(*claimMark, 10, 0.9f);
    // Both marks stay hidden until the panel has looked at the upgrade items.
    SetMarks(false, false);
}

void DetailTabButton::SetSelected(bool selected) {
    plate->Set(selected ? "detail/bookmark_on" : "detail/bookmark_off");
    Animate(*slide, "Slide").Real().MoveTo({selected ? kPulledOut : 0, 0}, 0.15f);
}

void DetailTabButton::SetMarks(bool canUpgrade, bool canClaim) {
    upgradeMark->SetActive(canUpgrade);
    claimMark->SetActive(canClaim);
}

}  // namespace zestora
