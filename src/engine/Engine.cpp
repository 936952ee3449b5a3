/*
 * Owns the node tree and the per-engine modules and runs them in a fixed order each frame. Nodes
 * may use modules until they are destroyed, so the tree goes first at shutdown and the modules
 * follow, newest first. Current() stays valid until all of them are gone.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/Tweens.h"
#include "engine/core/Timeline.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace zestora {

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)), root(std::make_unique<Node>("Root")) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    root->FillView();
}

Engine::~Engine() {
    while (!root->Children().empty()) {
        // Scenes go before the managers they use.
        root->Children().back()->Destroy();
        Module<Lifecycle>().FreeDestroyed();
    }
    root.reset();
    while (!moduleOrder.empty()) {
        // The slot is popped and emptied before its module is destroyed. If that destructor asks
        // for a module not yet made, the new one lands on top of the list and the loop frees it
        // too.
        const std::size_t slot = moduleOrder.back();
        moduleOrder.pop_back();
        std::exchange(modules[slot], nullptr).reset();
    }
    current = nullptr;
}

std::size_t Engine::NextModuleSlot() {
    // Counts across the whole process: a module type keeps its slot number in a later engine,
    // which has its own modules list.
    static std::size_t next = 0;
    return next++;
}

void Engine::Frame(double realSeconds) {
    Lifecycle& lifecycle = Module<Lifecycle>();
    Module<Timeline>().Advance(realSeconds);
    lifecycle.StartNew();
    Module<InputRouter>().Dispatch();
    // Runs again so that whatever input has just created is started before the updates.
    lifecycle.StartNew();
    lifecycle.UpdateAll();
    Module<Scheduler>().ResumeDue();
    Module<Tweens>().Advance();
    // Nothing is drawn before it has started.
    lifecycle.StartNew();
    lifecycle.FreeDestroyed();
}

// At least one pixel each way, because ViewSize divides by both sides.
void Engine::Resize(glm::ivec2 screenPixels) { options.screenSize = glm::max(screenPixels, glm::ivec2(1)); }

Vec2 Engine::ViewSize() const {
    const Vec2 screen(options.screenSize);
    // The larger ratio makes both sides cover the canvas: a 100x50 canvas on a 200x200 screen
    // gives ratios 0.5 and 0.25, so the view is 100x100.
    return screen * std::max(kDesignWidth / screen.x, kDesignHeight / screen.y);
}

Vec2 Engine::ScreenToView(Vec2 pixel) const {
    // The view has its origin in the centre and y upwards: in an 800x600 view, pixel (0, 0)
    // becomes (-400, 300).
    return (pixel / Vec2(options.screenSize) - 0.5f) * ViewSize() * Vec2(1, -1);
}

Vec2 Engine::ViewToScreen(Vec2 point) const {
    return (point * Vec2(1, -1) / ViewSize() + 0.5f) * Vec2(options.screenSize);
}

void Engine::SetPaused(bool isPaused) {
    // Setting the same state again cancels no pointers and notifies nobody.
    if (paused == isPaused) return;
    paused = isPaused;
    if (paused) Module<InputRouter>().CancelPointers();
    Module<Lifecycle>().NotifyPause(paused);
}

void Engine::NotifyQuit() { Module<Lifecycle>().NotifyQuit(); }

}  // namespace zestora
