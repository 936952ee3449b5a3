/*
 * Shows a delivered parcel, waits for a tap, and then plays the unpacking as one coroutine that
 * ends in the claim. The times add up to 0.6 + 0.5 + 0.45 = 1.55 seconds from the tap to the
 * claim. The upgrade's level stays as it was until then, and the caller's callback runs only if
 * the claim succeeds.
 */
#include "menu/upgrades/ItemDeliveredPanelController.h"

#include "engine/anim/Rig.h"
#include "engine/anim/Tween.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/UIController.h"

namespace zestora {
namespace {

constexpr double kOpeningSeconds = 0.6;
constexpr float kRestSeconds = 0.5f;
constexpr float kFlightSeconds = 0.45f;
const Vec2 kPictureBox{300, 210};

}  // namespace

ItemDeliveredPanelController::ItemDeliveredPanelController(UpgradeItem delivered, Vec3 target, Callback onClaimed)
    : item(delivered), targetPosition(target), actionCallBack(std::move(onClaimed)) {}

void ItemDeliveredPanelController::Build() {
    // The back key stays off until the parcel is tapped; Unpack switches it on again.
    UIController::Instance().CanBack = false;
    stacked = false;
    openSound = "sfx/delivery";
    dim = Kit::kDim.WithAlpha(0.85f);

    Node& body = Body();
    Kit::Rays(body, {0, -60}, 1000, Kit::kYellow);
    Kit::Glow(body, {0, -60}, 640);
    Kit::Ribbon(body, Tr("upgrade_parcel_title"), {0, 390}, 900, Kit::Tone::Green);
    mysteryBox = &body.AddChild("Parcel", {0, -250}).Scaled(1.15f).Add<Rig>("detail/parcel").Play("idle");
    prompt = &Kit::Label(body, Tr("box_tap_to_open"), {0, -380}, {900, 70}, Kit::Outlined(48)).GetNode();
    Kit::Pulse(*prompt);
    Kit::BlankButton(body, "OpenParcel", {0, -100}, {900, 700}, [this] { OnClickOpen(); });
}

void ItemDeliveredPanelController::OnClickOpen() {
    // The exchange lets only the first tap through, so that a second one cannot start another
    // unpacking and claim.
    if (!std::exchange(isClick, true)) Run(Unpack());
}

Task ItemDeliveredPanelController::Unpack() {
    UIController::Instance().CanBack = true;
    prompt->SetActive(false);
    mysteryBox->Play("click_open", false);
    PlaySfx("sfx/reward");
    co_await Wait(kOpeningSeconds);

    // Outside the body, which fades while the picture flies.
    Node& prop = GetNode().AddChild("DeliveredItem").Scaled(0.4f);
    // The claim is still to come, so the new picture is one level above the current one: an item
    // at level 1 shows level 2.
    item.AddPicture(prop, item.Level() + 1, kPictureBox);
    Kit::Burst({0, 60}, 2);
    Animate(prop)
        .MoveTo({0, 170}, kRestSeconds, Ease::QuintOut)
        .MoveToWorld(targetPosition, kFlightSeconds, Ease::QuadIn);
    // Runs beside the movement with the same two durations: the picture grows while it rises and
    // shrinks while it flies.
    Animate(prop).ScaleTo(1.3f, kRestSeconds, Ease::BackOut).ScaleTo(1, kFlightSeconds);
    co_await Wait(kRestSeconds);

    // The body is gone halfway through the flight; the backdrop takes the whole of it.
    Animate(Body()).FadeTo(0, kFlightSeconds / 2);
    Animate(Backdrop()).FadeTo(0, kFlightSeconds);
    co_await Wait(kFlightSeconds);

    PlaySfx("sfx/upgrade");
    // The result is kept because the panel closes before the callback is told.
    const bool isClaimed = item.Claim();
    CloseAtOnce();
    if (isClaimed) actionCallBack();
}

}  // namespace zestora
