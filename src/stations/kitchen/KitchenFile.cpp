#include "stations/kitchen/KitchenFile.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "stations/kitchen/KitchenCheck.h"
#include "stations/kitchen/KitchenError.h"
#include "stations/kitchen/KitchenReader.h"

namespace zestora {

std::vector<std::string> KitchenNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path file : Resources::List("kitchens")) {
        if (file.extension() == ".json") names.push_back(file.stem().string());
    }
    return names;
}

std::optional<KitchenData> LoadKitchen(const std::string& sceneName) {
    const std::string file = "kitchens/" + sceneName + ".json";
    try {
        const auto text = Resources::Read(file);
        if (!text) throw KitchenError(file, "", "there is no such file");
        return ParseKitchen(*text, file);
    } catch (const KitchenError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

KitchenData ParseKitchen(std::string_view text, const std::string& file) {
    KitchenData kitchen = KitchenReader(text, file).Read();
    CheckWiring(kitchen);
    return kitchen;
}

}  // namespace zestora
