/*
 * Runs a pop-up from opening to closing. Awake() builds it inside a hidden view; Open() brings it
 * to the front, shows the view and starts the motion. Close() plays the motion backwards and ends
 * in FinishClosing(), which CloseAtOnce() reaches directly. `open` turns false as soon as closing
 * begins, but the view stays active until the motion is over, and in that gap the panel can be
 * opened again.
 */
#include "foundation/kit/Panel.h"

#include <algorithm>
#include "engine/anim/Tween.h"
#include "engine/scene/Find.h"
#include "foundation/kit/ButtonFeedback.h"
#include "foundation/kit/KitButton.h"
#include "foundation/kit/Parts.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/notices/SceneCover.h"

namespace zestora {

namespace {

constexpr float kDepthPerPanel = 10;
constexpr float kSmallScale = 0.7f;
constexpr float kAppearSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.12f;
constexpr const char* kMotion = "PanelMotion";

}  // namespace

void Panel::Awake() {
    GetNode().FillView().OnLayer(Layer::Panel);
    view = &GetNode().AddChild("View").FillParent().SetActive(false);
    view->Add<SceneCover>();
    backdrop = &view->AddChild("Backdrop").FillParent();
    backdrop->Add<TapTarget>();
    // Oversized, so that it covers the screen wherever the panel's parent lies.
    Sprite& shade = backdrop->AddChild("Shade").FillParent().Scaled(2).Add<Sprite>(dim);
    body = &view->AddChild("Body");
    Build();
    // Build() may have set another `dim`; the sounds are read after it for the same reason.
    shade.color = dim;
    view->Add<AudioOpenCloseSevice>(openSound, closeSound);
}

Node& Panel::FrameWithoutClose(Phrase text, Vec2 size, Kit::Tone ribbon) {
    // The ribbon adds to the top; this keeps the whole in the middle.
    body->Sized(size).At(0, -30);
    Kit::Box(*body, "kit/frame", {0, -12}, size + Vec2(8, 32));
    // The ribbon is 150 narrower than the frame, within limits: 750 for a frame of 900, but 520
    // for one of 600.
    title = &Kit::Ribbon(*body, std::move(text), {0, size.y / 2}, std::clamp(size.x - 150, 520.f, 940.f), ribbon);
    return *body;
}

Node& Panel::Frame(Phrase text, Vec2 size, Kit::Tone ribbon) {
    FrameWithoutClose(std::move(text), size, ribbon);
    AddCloseButton(size / 2.f - Vec2(18, 22));
    return *body;
}

Node& Panel::AddCloseButton(Vec2 at) {
    // Calls OnHide() and not Close(), so that a panel's own OnHide() applies here too.
    Node& button = Kit::IconButton(
                       *body, "Close", Kit::Tone::Red, "icons/close", at, [this] { OnHide(); }, 96)
                       .GetNode();
    button.z = -1;  // above whatever is built after it
    return button;
}

void Panel::MoveToFront() {
    float nearest = 0;
    for (const Panel* other : FindAll<Panel>()) {
        // A smaller z is nearer: with others at -10 and -20 this panel goes to -30. A panel still
        // fading out counts. It skips itself, as its own view is still active when it is reopened
        // midway.
        if (other != this && other->IsShown()) nearest = std::min(nearest, other->GetNode().z);
    }
    GetNode().z = nearest - kDepthPerPanel;
}

void Panel::Open() {
    if (open) return;
    open = true;
    MoveToFront();
    view->SetActive(true);
    view->inputLocked = false;
    if (stacked) UIController::Instance().PushUitoStack(*this);
    view->Get<AudioOpenCloseSevice>()->OpenSeviceAudio();

    // Drops the delayed FinishClosing() of a close still under way, which would hide the reopened
    // panel. The `then` of that close does not run.
    StopTweens(GetNode(), kMotion);
    view->alpha = 0;
    Animate(*view, kMotion).Real().FadeTo(1, kFadeInSeconds);
    Animate(body->Scaled(kSmallScale), kMotion).Real().ScaleTo(1, kAppearSeconds, Ease::BackOut);
}

bool Panel::BeginClosing() {
    // Also false while the closing motion runs, so a second Close() drops its `then` and
    // CloseAtOnce() does not cut the motion short.
    if (!open) return false;
    open = false;
    view->inputLocked = true;
    UIController::Instance().Remove(*this);
    return true;
}

bool Panel::Close(Callback then) {
    if (!BeginClosing()) return false;
    view->Get<AudioOpenCloseSevice>()->CloseSeviceAudio();
    Animate(*view, kMotion).Real().FadeTo(0, closeSeconds, Ease::QuadIn);
    Animate(*body, kMotion).Real().ScaleTo(kSmallScale, closeSeconds, Ease::BackIn);
    Animate(GetNode(), kMotion).Real().Delay(closeSeconds).Then([this, then = std::move(then)] {
        FinishClosing(then);
    });
    return true;
}

bool Panel::CloseAtOnce() {
    if (!BeginClosing()) return false;
    FinishClosing({});
    return true;
}

void Panel::FinishClosing(const Callback& then) {
    view->SetActive(false);
    // Gone before the listeners run, so that they find no panel in their way. The memory lasts for the frame.
    if (destroyOnClose) GetNode().Destroy();
    if (then) then();
    onClosed.Emit();
}

}  // namespace zestora
