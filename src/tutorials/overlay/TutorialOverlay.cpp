/*
 * Shows one piece of advice over the whole view and waits for the tap that answers it. Awake
 * builds the mask, the tap areas, the rims, the speech and the hand; Update then asks the spots
 * again every frame and lays all of these out anew. OnClick decides whether a tap counts, closes
 * the overlay and runs the callback.
 */
#include "tutorials/overlay/TutorialOverlay.h"

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/gfx/Spotlight.h"
#include "engine/ui/Button.h"
#include "foundation/kit/Parts.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/notices/SceneCover.h"
#include "tutorials/overlay/ChefSpeech.h"
#include "tutorials/overlay/InstructionCanvasController.h"

namespace zestora {
namespace {

constexpr double kDoubleTapSeconds = 0.5;
constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutSeconds = 0.1f;
constexpr float kHoleMargin = 16;
constexpr Vec2 kSmallestHole{116, 116};
constexpr float kCornerRadius = 48;  // as drawn in "tutorial/rim"
constexpr float kRimWidth = 16;
constexpr char kFade[] = "fade";

}  // namespace

TutorialOverlay& TutorialOverlay::Show(Node& parent, Advice advice, Callback onTap) {
    return parent.Make<TutorialOverlay>("TutorialOverlay", std::move(advice), std::move(onTap));
}

void TutorialOverlay::Awake() {
    Node& root = GetNode().OnLayer(Layer::Overlay).FillView();
    root.Add<SceneCover>();
    root.alpha = 0;
    Animate(root, kFade).Real().FadeTo(1, kFadeInSeconds);
    mask = &root.Add<Spotlight>();
    mask->cornerRadius = kCornerRadius;

    strayTaps = &root.AddChild("StrayTap").FillView();
    // `hand` is still null here. The lambda reads it at the time of the tap, after Awake has set
    // it.
    strayTaps->Add<Button>([this] { hand->Wave(); });
    focus = &root.Make<Button>(kControlName, [this] { OnClick(); });
    if (advice.deafSeconds > 0) {
        focus->interactable = false;
        AfterReal(advice.deafSeconds, [this] { focus->interactable = true; });
    }

    // One rim more than alsoLit has spots, for the main spot: two extra spots make three rims.
    for (std::size_t i = 0; i <= advice.alsoLit.size(); ++i) {
        rims.push_back(&Kit::Box(root, "tutorial/rim", {0, 0}, kSmallestHole).GetNode());
        Animate(*rims.back()).Real().Loop().FadeTo(0.55f, 0.6f, Ease::SineInOut).FadeTo(1, 0.6f, Ease::SineInOut);
    }
    if (advice.text != Phrase()) speech = &root.AddChild("Speaker").FillView().Add<ChefSpeech>(advice);
    hand = &root.Make<InstructionCanvasController>("Pointer", advice.gesture == Gesture::DoubleTap ? 2 : 1);
    PlaySfx(advice.sound);
    // Lays everything out at once, so that nothing shows at its starting place.
    Update();
}

std::optional<Rect> TutorialOverlay::HoleOver(const Spot& spot) const {
    const std::optional<Rect> place = spot ? spot() : std::nullopt;
    // A thing whose middle is outside the view counts as absent, and then any tap will do.
    if (!place || !GetNode().ViewRect().Contains(place->Centre())) return std::nullopt;
    return Rect::Around(place->Centre(), glm::max(place->Grown(kHoleMargin).Size(), kSmallestHole));
}

void TutorialOverlay::Update() {
    hole = HoleOver(advice.spot);
    mask->holes.clear();
    // The main hole goes first, as ChefSpeech picks her side by the first place it is given.
    if (hole) mask->holes.push_back(*hole);
    for (const Spot& spot : advice.alsoLit) {
        if (const auto lit = HoleOver(spot)) mask->holes.push_back(*lit);
    }
    ShowRims();

    const Rect view = GetNode().ViewRect();
    // Without a hole, or for Read, the button fills the view and stray taps are switched off.
    const bool points = hole && advice.gesture != Gesture::Read;
    const Rect tapped = points ? *hole : view;
    focus->GetNode().Sized(tapped.Size()).SetViewPosition(tapped.Centre());
    strayTaps->SetActive(points);

    // A copy, so that the room for the hand is kept clear without becoming a hole.
    std::vector<Rect> keptClear = mask->holes;
    if (points) {
        keptClear.push_back(hand->PointAt(*hole, view));
    } else {
        hand->TurnOff();
    }
    if (speech) speech->KeepClearOf(keptClear);
}

void TutorialOverlay::ShowRims() {
    for (std::size_t i = 0; i < rims.size(); ++i) {
        rims[i]->SetActive(i < mask->holes.size());
        // Rims pair with holes by index; a spare one is hidden and must not read past the last
        // hole.
        if (i >= mask->holes.size()) continue;
        rims[i]->Sized(mask->holes[i].Grown(kRimWidth).Size()).SetViewPosition(mask->holes[i].Centre());
    }
}

void TutorialOverlay::OnClick() {
    PlaySfx("sfx/tap");
    // Stores this tap and gives back the one before. For a double tap at 10.0, 10.7 and 11.1
    // seconds, the first two only wave the hand, and the third, 0.4 after the second, counts.
    const std::optional<double> before = std::exchange(lastTapTime, Time::RealNow());
    const bool isSecondTap = before && *lastTapTime - *before <= kDoubleTapSeconds;
    if (advice.gesture == Gesture::DoubleTap && !isSecondTap) return hand->Wave();
    // Closed first, so the overlay no longer takes taps when the callback runs.
    Close();
    if (onTap) onTap();
}

void TutorialOverlay::Close() {
    // Update would switch the stray taps on again, so it is stopped before both tap areas go. The
    // screen is then free while the overlay fades.
    SetEnabled(false);
    focus->GetNode().SetActive(false);
    strayTaps->SetActive(false);
    Animate(GetNode(), kFade).Real().FadeTo(0, kFadeOutSeconds).ThenDestroy();
}

}  // namespace zestora
