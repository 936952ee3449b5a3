/*
 * Keeps each component's live flag, and the lists that depend on it, in step with its switch and
 * its node. Refresh is where components enter and leave the active list and the type indexes.
 * StartNew has to run before UpdateAll for a new component to be updated in the same frame. Buried
 * nodes stay allocated until FreeDestroyed, so the raw pointers in the lists hold until then.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace zestora {

Lifecycle::Lifecycle() = default;
Lifecycle::~Lifecycle() = default;

void Lifecycle::Wake(Component& component) {
    component.Awake();
    // Set after Awake, so a Refresh from inside it cannot enable the component early.
    component.awoken = true;
    Refresh(component);
}

void Lifecycle::Refresh(Component& component) {
    const bool live = component.awoken && component.switchedOn && component.GetNode().IsActive();
    if (live == component.live) return;
    component.live = live;
    if (!live) {
        // The start and update lists are left alone, since a loop may be walking them by index;
        // those loops skip what is not live.
        std::erase(active, &component);
        for (Index& index : indexes) std::erase(index.components, &component);
        component.OnDisable();
        return;
    }
    active.push_back(&component);
    for (Index& index : indexes) {
        if (index.test(&component)) index.components.push_back(&component);
    }
    if (!component.hasStarted) unstarted.push_back(&component);
    // A component switched off and on again may still be listed, and a second entry would update
    // it twice a frame.
    if (component.updates && !component.scheduled) {
        component.scheduled = true;
        updating.push_back(&component);
    }
    component.OnEnable();
}

void Lifecycle::Bury(std::unique_ptr<Node> node) { destroyed.push_back(std::move(node)); }

void Lifecycle::StartNew() {
    // By index, because Start may bring in further components; they are appended and started in
    // this same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component& component = *unstarted[i];
        // One that is not live drops out here, and Refresh lists it again when it comes alive.
        if (!component.live || component.hasStarted) continue;
        component.hasStarted = true;
        component.Start();
    }
    unstarted.clear();
}

void Lifecycle::UpdateAll() {
    bool anyIdle = false;
    // The count is fixed beforehand, so components added by an Update wait for the next call.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component& component = *updating[i];
        if (component.live && component.hasStarted) component.Update();
        anyIdle |= !component.live || !component.updates;
    }
    if (!anyIdle) return;
    std::erase_if(updating, [](Component* component) {
        // Clearing the flag along with the entry lets Refresh add the component again later.
        component->scheduled = component->live && component->updates;
        return !component->scheduled;
    });
}

void Lifecycle::FreeDestroyed() {
    if (destroyed.empty()) return;
    // OnDestroy may bury more nodes, and the growing index reaches those too.
    for (std::size_t i = 0; i < destroyed.size(); ++i) SayGoodbye(*destroyed[i]);
    const auto isGone = [](Component* component) { return !component->IsAlive(); };
    // Must happen before the nodes are freed, as the test reads the components themselves.
    std::erase_if(unstarted, isGone);
    std::erase_if(updating, isGone);
    // A stopped sequence's locals may still refer to its owner.
    Engine::Current().Module<Scheduler>().DropFinished();
    std::exchange(destroyed, {}).clear();
}

void Lifecycle::SayGoodbye(Node& node) {
    for (std::size_t i = 0; i < node.components.size(); ++i) node.components[i]->OnDestroy();
    for (std::size_t i = node.children.size(); i-- > 0;) SayGoodbye(*node.children[i]);
}

void Lifecycle::NotifyPause(bool paused) {
    for (const auto& component : Snapshot()) {
        // An earlier callback may have destroyed this one.
        if (component) component->OnApplicationPause(paused);
    }
}

void Lifecycle::NotifyQuit() {
    for (const auto& component : Snapshot()) {
        if (component) component->OnApplicationQuit();
    }
}

// The first request for a test scans the active components; from then on Refresh keeps that index
// current. The returned list changes as components come and go, so a caller that may switch them
// while looping needs a copy, such as FindAll makes.
const std::vector<Component*>& Lifecycle::Matching(detail::TypeTest test) {
    for (const Index& index : indexes) {
        if (index.test == test) return index.components;
    }
    Index& index = indexes.emplace_back(Index{test, {}});
    for (Component* component : active) {
        if (test(component)) index.components.push_back(component);
    }
    return index.components;
}

const std::vector<Component*>& detail::ActiveComponents(TypeTest test) {
    return Engine::Current().Module<Lifecycle>().Matching(test);
}

}  // namespace zestora
