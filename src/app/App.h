// The whole game: an engine with every manager and scene, started at the splash screen.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace zestora {

struct AppOptions {
    EngineOptions engine;
    bool offline = false;
    std::string serverUrl;  // empty: the settings file decides
    // False under the playtest tool: no browser is opened and no system credential store is touched.
    bool onDesktop = false;
};

class App {
public:
    explicit App(AppOptions options);

    // Options that point at the packaged files of this build or installation.
    static AppOptions DefaultOptions();

    Engine& GetEngine() { return engine; }

private:
    Engine engine;
};

}  // namespace zestora
