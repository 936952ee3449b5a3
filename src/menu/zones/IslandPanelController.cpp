/*
 * Shows the zones as a carousel of islands and leaves for the one chosen. Awake fills the cells,
 * Start brings the current zone forward, and OnCellClicked either selects or travels. The back key
 * and travelling share isQuit, so whichever comes first is the only one to load a scene.
 */
#include "menu/zones/IslandPanelController.h"

#include "engine/anim/Tween.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "menu/zones/IslandElement.h"
#include "menu/zones/Zones.h"

namespace zestora {
namespace {

// This screen asks for more keys than the street's own ways into a zone do.
constexpr std::array<int, Zones::kCount> kKeysToTravel{0, 205, 325};
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void IslandPanelController::Awake() {
    IslandElement::AddSea(GetNode().AddChild("Sea").FillView());
    Carousel::Awake();
    Kit::Ribbon(GetNode().AddChild("Title").Anchored(Anchor::Top, {0, -110}), Tr("zone_picker"), {});
    for (int zone = 0; zone < Zones::kCount; ++zone) {
        Node& island = AddCell("Card", -60).AddChild("Island").Scaled(1.15f);
        island.Add<IslandElement>(zone, [this, zone] { OnCellClicked(zone); });
        Kit::PopIn(island, zone * 0.08f);
    }
    GetNode().Add<BackKey>([this] {
        if (!std::exchange(isQuit, true)) SceneController::Instance().LoadScene(kMainMenuScene, true);
    });
}

void IslandPanelController::Start() { SelectCell(Zones::Current()); }

void IslandPanelController::OnCellClicked(int index) {
    // The keys are tested before isQuit is set, or a tap on a closed island would also disable the
    // back key. With 150 keys island 1 does not respond to its second tap, as it needs 205 here.
    if (index != SelectedIndex()) {
        SelectCell(index);
    } else if (DataController::Instance().GetTotalKeyGranted() >= kKeysToTravel[index] &&
               !std::exchange(isQuit, true)) {
        // The zone changes only after the fade has run.
        Animate(GetNode()).FadeTo(0, kFadeSeconds).Then([index] { Zones::TravelTo(index); });
    }
}

}  // namespace zestora
