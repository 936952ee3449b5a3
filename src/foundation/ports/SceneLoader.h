// How start-up leaves the title screen for the first scene.
#pragma once

#include <string>

namespace zestora {

class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    virtual void LoadScene(const std::string& sceneName, bool saveData) = 0;
};

}  // namespace zestora
