// A walkthrough of the main menu: its steps, and the screen that they are about.
#pragma once

#include <functional>
#include <string>

#include "tutorials/overlay/TutorialRunner.h"

namespace zestora {

struct Walkthrough {
    std::string name;  // of its runner's node
    // The node that it is about. It waits while a panel covers that, and ends when that is hidden or gone.
    Handle<Node> subject;
    std::vector<TutorialStep> steps;
    bool holdsBackKey = true;
    // Real seconds for which its turn must last before it shows, so that a pop-up on its way comes first.
    double leadIn = 0;
    Callback onFinished;
    std::function<bool()> isNeeded;  // false ends it too
};

}  // namespace zestora
