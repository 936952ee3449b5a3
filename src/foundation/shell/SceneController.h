// Changes from one scene to another behind the loading screen.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/ports/SceneLoader.h"

namespace zestora {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kLoginScene = "Login";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainMenuScene = "MainMenu";

class SceneController : public Component, public Singleton<SceneController>, public SceneLoader {
public:
    bool IsLoginLoaded = false;  // the loading screen has been shown
    bool IsMenuLoaded = false;   // the main menu's opening offer has had its turn

    // A change starts once: a request that comes before the new scene is there is dropped, and one that comes
    // while the loading screen is finishing follows it.
    void LoadScene(const std::string& sceneName, bool saveData) override;
    bool IsChanging() const { return phase != Phase::Idle; }
    // The active scene is about to go.
    bool IsLeaving() const { return phase == Phase::Leaving; }

private:
    enum class Phase { Idle, Leaving, Arriving };

    Task ChangeScene(std::string sceneName);

    Phase phase = Phase::Idle;
    std::string queuedScene;
};

}  // namespace zestora
