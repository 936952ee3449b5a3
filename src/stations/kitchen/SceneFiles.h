// A packaged folder with one JSON file for each scene, named after it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "stations/kitchen/KitchenError.h"

namespace zestora {

inline std::vector<std::string> SceneNamesIn(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::filesystem::path file : Resources::List(folder)) {
        if (file.extension() == ".json") names.push_back(file.stem().string());
    }
    return names;
}

// A file that is missing, or that `parse` refuses with a KitchenError, is logged and gives nothing.
template <class Data>
std::optional<Data> LoadSceneFile(const std::string& folder, const std::string& sceneName,
                                  Data (*parse)(std::string_view text, const std::string& file)) {
    const std::string file = folder + "/" + sceneName + ".json";
    try {
        const auto text = Resources::Read(file);
        if (!text) throw KitchenError(file, "", "there is no such file");
        return parse(*text, file);
    } catch (const KitchenError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace zestora
