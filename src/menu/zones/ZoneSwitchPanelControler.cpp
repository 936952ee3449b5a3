/*
 * Shows the zones as a row of islands over the sea, with an arrow button at either side. Build
 * puts a ScrollBtnController on the list and keeps it in arrows, which both buttons and Start use,
 * so Build has to come before Start.
 */
#include "menu/zones/ZoneSwitchPanelControler.h"

#include "foundation/kit/Kit.h"
#include "menu/zones/IslandElement.h"
#include "menu/zones/ScrollBtnController.h"
#include "menu/zones/Zones.h"

namespace zestora {
namespace {

constexpr Vec2 kWindow{1580, 720};
constexpr Vec2 kWindowAt{0, -24};

}  // namespace

void ZoneSwitchPanelControler::Build() {
    closeSeconds = 0.4f;
    Node& body = Frame(Tr("zone_picker"), {1680, 880}, Kit::Tone::Blue);
    IslandElement::AddSea(body.AddChild("Sea", kWindowAt).Sized(kWindow));
    ScrollView& islands = Kit::ScrollRow(body, "Islands", kWindowAt, kWindow, 0);
    // The default step of 1 is the whole way, so one press runs to the end of the row.
    arrows = &islands.GetNode().Add<ScrollBtnController>(islands);
    for (int zone = 0; zone < Zones::kCount; ++zone) {
        islands.Content().Make<IslandElement>("Island", zone, [this, zone] { OnClickIsland(zone); });
    }
    Kit::IconButton(body, "ScrollLeft", Kit::Tone::Orange, "icons/arrow_left", {-830, 0},
                    [this] { arrows->OnLeftScroll(); });
    Kit::IconButton(body, "ScrollRight", Kit::Tone::Orange, "icons/arrow_right", {830, 0},
                    [this] { arrows->OnRightScroll(); });
}

void ZoneSwitchPanelControler::Start() {
    // Past the first zone the row opens at its right end.
    if (Zones::Current() > 0) arrows->OnRightScroll();
}

void ZoneSwitchPanelControler::OnClickIsland(int zone) {
    // A locked island and the current one leave the window open.
    if (!IslandElement::IsUnlocked(zone) || zone == Zones::Current()) return;
    if (Close()) Zones::TravelTo(zone);
}

}  // namespace zestora
