/*
 * Finds and loads kitchens by scene name. LoadKitchen hands ParseKitchen to the shared scene
 * loader, and ParseKitchen gives out a kitchen only after its wiring has passed the check.
 */
#include "stations/kitchen/KitchenFile.h"

#include "stations/kitchen/KitchenCheck.h"
#include "stations/kitchen/KitchenReader.h"
#include "stations/kitchen/SceneFiles.h"

namespace zestora {

std::vector<std::string> KitchenNames() { return SceneNamesIn("kitchens"); }

std::optional<KitchenData> LoadKitchen(const std::string& sceneName) {
    return LoadSceneFile("kitchens", sceneName, ParseKitchen);
}

KitchenData ParseKitchen(std::string_view text, const std::string& file) {
    KitchenData kitchen = KitchenReader(text, file).Read();
    CheckWiring(kitchen);
    return kitchen;
}

}  // namespace zestora
