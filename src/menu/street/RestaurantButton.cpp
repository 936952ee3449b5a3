/*
 * Builds a street card and decides what a tap on it means. A tap on a card that is not selected
 * only brings it to the middle; a tap on the selected one pulses and then opens the restaurant or
 * the next zone. The owner reports the selection through SetSelected. The balloon card has neither
 * front nor lock, so both setters allow for a null front.
 */
#include "menu/street/RestaurantButton.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Find.h"
#include "foundation/kit/Kit.h"
#include "menu/hub/MainMenuController.h"
#include "menu/street/ShopFront.h"
#include "menu/zones/Zones.h"

namespace zestora {
namespace {

constexpr Vec2 kCardSize{620, 600};

}  // namespace

void RestaurantButton::Awake() {
    const std::string name = resIndex == kNextZone ? "NextZone" : fmt::format("Restaurant{}", resIndex);
    KitButton& button = Kit::BlankButton(GetNode(), name, {0, kCardSize.y / 2}, kCardSize, [this] { OnClick(); });
    control = &button.GetNode();
    // The button's centre is 300 above this node and the foot 300 below that centre, so the foot
    // falls on the card's origin.
    Node& foot = button.Face().AddChild("Foot", {0, -kCardSize.y / 2});
    if (resIndex == kNextZone) {
        BuildBalloon(foot);
        return;
    }
    front = &foot.Make<ShopFront>("Front", resIndex);
    lock = &Kit::Icon(foot, "icons/lock", {0, 150}, 200).GetNode();
    SetLocked(!Zones::IsRestaurantOpen(resIndex));
}

void RestaurantButton::BuildBalloon(Node& foot) {
    Kit::Image(foot, "menu/airfield");
    Node& balloon = Kit::Image(foot, "menu/balloon", {0, 56}).GetNode();
    Kit::Label(balloon, Tr("zone_next"), {0, 384}, {300, 64}, Kit::Ink(42, Align::Centre, Kit::kAccent));
    Kit::Bob(balloon, 8, 3);
}

void RestaurantButton::SetSelected(bool isSelected) {
    selected = isSelected;
    if (front) front->SetLively(selected);
}

void RestaurantButton::SetLocked(bool locked) {
    if (!front) return;
    // Changes the look alone. A locked card still takes taps, and Open passes its restaurant on to
    // the menu.
    front->GetNode().grey = locked;
    lock->SetActive(locked);
}

void RestaurantButton::OnClick() {
    // Tested before select() runs, or the tap that brings a card to the middle could open it as
    // well. The pulse delays opening by 0.1 + 0.12 + 0.1 = 0.32 seconds.
    if (selected) {
        Animate(*control, "pulse")
            .ScaleTo(1.1f, 0.1f, Ease::QuintOut)
            .ScaleTo(0.95f, 0.12f, Ease::QuintInOut)
            .ScaleTo(1, 0.1f, Ease::QuintIn)
            .Then([this] { Open(); });
    }
    select();
}

void RestaurantButton::Open() const {
    auto* menu = Find<MainMenuController>();
    if (resIndex == kNextZone) {
        menu->OnClickSwitchZone();
    } else {
        menu->OnSelectRestaurant(resIndex);
    }
}

}  // namespace zestora
