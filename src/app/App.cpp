/*
 * Constructs the engine first, then lets the wiring functions fill one "Managers" node in the
 * persistent scene. The splash scene is loaded last, because WireShell must have registered its
 * name by then.
 */
#include "app/App.h"

#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/shell/SceneController.h"

namespace zestora {

App::App(AppOptions options) : engine(options.engine) {
    Node& managers = Scenes::Persistent().AddChild("Managers").FillView();
    WireFoundation(managers, options);
    WireShell(managers);
    WireOnline(managers, options);
    WireStore(managers);
    WireLiveOps(managers);
    WireKitchens(managers);
    WireMenu(managers);
    WireEvents(managers);
    WireTutorials(managers);
    Scenes::Load(kSplashScene);
}

}  // namespace zestora
