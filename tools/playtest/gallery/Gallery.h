// The shots of `gallery`. Each gets a newly started game and brings one screen or panel into view.
#pragma once

#include <functional>
#include <string>

#include "playtest/Driver.h"
#include "playtest/Registry.h"

namespace zestora {

struct GalleryShot {
    std::string name;  // "<feature>-<screen>"; the contact sheets are in this order
    std::function<void(Driver& game)> stage;
    // Time given to opening motions after staging.
    double settleSeconds = 0.8;
};

// For shots that depend on packaged data, such as one per kitchen. It is called with a game running.
struct GallerySeries {
    std::vector<GalleryShot> (*list)();
};

}  // namespace zestora
