/*
 * Adds the audio, interface and scene controllers and registers the splash, login and loading
 * scenes, each built from a single component on its root. The names must be registered before App
 * loads the splash scene.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/notices/SaveNotice.h"
#include "foundation/shell/screens/LoadingSceneController.h"
#include "foundation/shell/screens/LoginController.h"
#include "foundation/shell/screens/SplashController.h"
#include "foundation/shell/settings/LanguagesPanel.h"

namespace zestora {

void WireShell(Node& managers) {
    managers.Add<AudioController>();
    managers.Add<UIController>();
    managers.Add<SceneController>();
    // A sibling of the managers node in the persistent scene, not a child of it.
    Scenes::Persistent().Make<SaveNotice>("SaveNotice");
    // Runs before App loads the splash scene, so that scene comes up with the language already
    // restored.
    LanguagesPanel::RestoreLanguage();

    Scenes::Register(kSplashScene, [](Node& root) { root.Add<SplashController>(); });
    Scenes::Register(kLoginScene, [](Node& root) { root.Add<LoginController>(); });
    Scenes::Register(kLoadingScene, [](Node& root) { root.Add<LoadingSceneController>(); });
}

}  // namespace zestora
