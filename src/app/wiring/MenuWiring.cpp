/*
 * Sets up the main menu and island picker scenes. The energy shop opener is made under the
 * managers node instead, so it belongs to neither scene.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/shell/SceneController.h"
#include "menu/energy/EnergyPanelController.h"
#include "menu/hub/MenuScene.h"
#include "menu/zones/IslandPanelController.h"

namespace zestora {

void WireMenu(Node& managers) {
    managers.Make<EnergyPanelOpener>("EnergyShop");
    Scenes::Register(kMainMenuScene, BuildMainMenu);
    Scenes::Register(kIslandPickerScene, [](Node& root) { root.Make<IslandPanelController>("Islands"); });
}

}  // namespace zestora
