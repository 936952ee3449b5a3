// A tutorial scene's file (assets/tutorials/<scene>.json, described in docs/restaurants.md), checked against its
// kitchen.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelDescription.h"
#include "tutorials/lessons/LessonScript.h"

namespace zestora {

struct TutorialSceneData {
    struct LaidFood {
        std::string plate;
        int foodId = 0;
    };
    using NameTable = std::map<std::string, std::string, std::less<>>;

    std::string kitchen;
    std::vector<LessonScript> scripts;  // played one after another, without the optional steps that are left out
    std::vector<PlacedCustomer> customers;
    NameTable pieces;     // by role
    NameTable sentences;  // text keys that replace a step's usual one, by step name
    std::vector<LaidFood> laid;

    bool Has(LessonMove move) const;
};

std::vector<std::string> TutorialSceneNames();

// A missing or faulty file is logged and gives nothing.
std::optional<TutorialSceneData> LoadTutorialScene(const std::string& sceneName);

// Throws a KitchenError that names `file`, the key and the reason.
TutorialSceneData ParseTutorialScene(std::string_view text, const std::string& file);

}  // namespace zestora
