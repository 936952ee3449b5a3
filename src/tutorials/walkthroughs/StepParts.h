// How a walkthrough reaches the screen that it teaches: through whichever controller of a class is active.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"

namespace zestora {

template <class Controller>
Node* NodeOf() {
    auto* controller = Find<Controller>();
    return controller ? &controller->GetNode() : nullptr;
}

// Calls the handler of a real control. Nothing happens when its controller is gone.
template <class Controller>
void Press(void (Controller::*handler)()) {
    if (auto* controller = Find<Controller>()) (controller->*handler)();
}

template <class Controller>
Callback Pressing(void (Controller::*handler)()) {
    return [handler] { Press(handler); };
}

}  // namespace zestora
