// The scenes that `bench` measures. It reports each, and the worst of them as its own figures.
#pragma once

#include <string>

#include "playtest/Driver.h"
#include "playtest/Registry.h"

namespace zestora {

struct BenchScene {
    std::string name;
    // Not measured: brings a newly started game to just before the scene is loaded.
    void (*prepare)(Driver& game);
    // Measured together with the first frame as the time to load.
    void (*load)(Driver& game);
    // Not measured: lets the scene fill up.
    void (*warmUp)(Driver& game);
};

}  // namespace zestora
