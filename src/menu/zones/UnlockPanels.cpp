/*
 * Builds the pop-ups for a restaurant or zone that is closed, and for a zone that has just become
 * reachable. The restaurant panel picks its layout by whether the restaurant has data, the zone
 * panel by whether it was given a zone. Their buttons close the panel first and go on to
 * MainMenuController only if that worked.
 */
#include "menu/zones/UnlockPanels.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "menu/hub/MainMenuController.h"
#include "menu/street/ShopFront.h"
#include "menu/zones/IslandElement.h"
#include "menu/zones/Zones.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr Vec2 kPanelSize{1000, 900};
constexpr Vec2 kButtonAt{0, -330};
constexpr Vec2 kButtonSize{420, 116};
constexpr float kCloseSeconds = 0.25f;
constexpr const char* kOfferedZoneKey = "switch_zone_index";

// The click handler keeps a reference to the panel, so the button must not outlive it. It also
// expects a MainMenuController in the scene.
void AddFindButton(Panel& panel, Node& body) {
    const auto find = [&panel] {
        if (panel.Close()) Find<MainMenuController>()->OpenLastestRestaurant();
    };
    Kit::TextButton(body, "FindKeys", Kit::Tone::Orange, Tr("res_find_keys"), kButtonAt, find, kButtonSize);
}

// Both numbers are totals over all zones, not keys within one.
void AddKeyCount(Node& body, int needed) {
    const int keys = DataController::Instance().GetTotalKeyGranted();
    Kit::Amount(body, "icons/key", Tr("res_unlock_message", keys, needed), {0, -216}, {860, 76}, Kit::Ink(40));
}

}  // namespace

void RestaurantUnlockPanel::Build() {
    closeSeconds = kCloseSeconds;
    const RestaurantData* restaurant = DataController::Instance().GetRestaurantById(chapter);
    // Without data there is no key requirement to show, so this layout has no key count.
    if (!restaurant) {
        Node& body = Frame(Tr("res_comming_soon"), kPanelSize);
        Kit::Showcase(body, "menu/building_site", {0, 90}, 470);
        Kit::Label(body, Tr("res_comming_soon_message"), {0, -210}, {860, 90}, Kit::Ink(40));
        AddFindButton(*this, body);
        return;
    }
    Node& body = Frame(Tr(fmt::format("res_name_{}", chapter)), kPanelSize);
    Kit::Rays(body, {0, 90}, 640);
    body.AddChild("Front", {0, -90}).Scaled(0.64f).Add<ShopFront>(chapter).SetLively(true);
    // The message names the restaurant before this one: for chapter 6 it is the name under
    // "res_name_5".
    Kit::Label(body, Tr("res_locked_message", Tr(fmt::format("res_name_{}", chapter - 1)).Str()), {0, -140}, {880, 70},
               Kit::Ink(34));
    AddKeyCount(body, restaurant->keyRequired);
    AddFindButton(*this, body);
}

void ZoneUnlockPanelController::Build() {
    closeSeconds = kCloseSeconds;
    // With no zone given, the one after the current is shown, capped at the last: from zone 0 it
    // is 1, from zone 2 it stays 2.
    const int shown = zoneIndex.value_or(std::min(Zones::Current() + 1, Zones::kCount - 1));
    Node& body = Frame(Zones::Name(shown), kPanelSize, Kit::Tone::Blue);
    if (zoneIndex) Kit::Rays(body, {0, 110}, 640);
    Node& island = Kit::Image(body, IslandElement::Picture(shown), {0, zoneIndex ? 20 : 60}).GetNode();
    Kit::Bob(island.Scaled(zoneIndex ? 0.9f : 0.78f));

    if (zoneIndex) {
        // OnClickGo reads the zone back from this preference, so it has to be stored before the
        // button can be pressed.
        Preferences::Instance().SetInt(kOfferedZoneKey, *zoneIndex);
        Kit::Label(body, Tr("zone_open_message"), {0, -210}, {860, 90}, Kit::Ink(40));
        Kit::TextButton(
            body, "Go", Kit::Tone::Green, Tr("zone_go"), kButtonAt, [this] { OnClickGo(); }, kButtonSize);
    } else {
        island.grey = true;
        Kit::Icon(body, "icons/lock", {0, 90}, 170);
        Kit::Label(body, Tr("zone_locked_message"), {0, -134}, {880, 84}, Kit::Ink(34));
        AddKeyCount(body, Zones::unlockKeyInZone[shown]);
        AddFindButton(*this, body);
    }
}

void ZoneUnlockPanelController::OnClickGo() {
    if (Close()) Find<MainMenuController>()->OnChooseZone(Preferences::Instance().GetInt(kOfferedZoneKey));
}

}  // namespace zestora
