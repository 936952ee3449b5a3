/*
 * Registers a scene for each kitchen name.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Scenes.h"
#include "stations/kitchen/KitchenFile.h"
#include "stations/kitchen/KitchenScene.h"

namespace zestora {

void WireKitchens(Node& /*managers*/) {
    for (const std::string& name : KitchenNames()) {
        // The builder holds its own copy of the name, because the loop's reference ends with each
        // pass.
        Scenes::Register(name, [name](Node& root) { BuildKitchenScene(root, name); });
    }
}

}  // namespace zestora
