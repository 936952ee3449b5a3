#include "menu/zones/ZoneSwitchPanelControler.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Kit.h"
#include "menu/zones/IslandElement.h"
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
    scrollRect = &Kit::ScrollRow(body, "Islands", kWindowAt, kWindow, 0);
    for (int zone = 0; zone < Zones::kCount; ++zone) {
        scrollRect->Content().Make<IslandElement>("Island", zone, [this, zone] { OnClickIsland(zone); });
    }
    Kit::IconButton(body, "ScrollLeft", Kit::Tone::Orange, "icons/arrow_left", {-830, 0}, [this] { Scroll(-1); });
    Kit::IconButton(body, "ScrollRight", Kit::Tone::Orange, "icons/arrow_right", {830, 0}, [this] { Scroll(1); });
}

void ZoneSwitchPanelControler::Start() {
    if (Zones::Current() > 0) Scroll(1);
}

void ZoneSwitchPanelControler::Scroll(int direction) {
    const float from = scrollRect->Offset();
    Animate(scrollRect->GetNode(), "scroll").Value(0, 1, 0.25f, Ease::QuintOut, [this, from, direction](float t) {
        scrollRect->SetOffset(std::lerp(from, direction < 0 ? 0 : scrollRect->MaxOffset(), t));
    });
}

void ZoneSwitchPanelControler::OnClickIsland(int zone) {
    if (!IslandElement::IsUnlocked(zone) || zone == Zones::Current()) return;
    if (Close()) Zones::TravelTo(zone);
}

}  // namespace zestora
