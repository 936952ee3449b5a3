// Takes components through waking, enabling, starting, updating and destruction, and indexes the active ones.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Find.h"

namespace zestora {

class Node;

class Lifecycle {
public:
    Lifecycle();
    ~Lifecycle();

    void Wake(Component& component);
    // Enables or disables the component if its node's or its own switch has changed.
    void Refresh(Component& component);
    void Bury(std::unique_ptr<Node> node);

    void StartNew();
    void UpdateAll();
    void FreeDestroyed();
    void NotifyPause(bool paused);
    void NotifyQuit();

    const std::vector<Component*>& Matching(detail::TypeTest test);

private:
    struct Index {
        detail::TypeTest test;
        std::vector<Component*> components;
    };

    void SayGoodbye(Node& node);
    std::vector<Handle<Component>> Snapshot() const { return {active.begin(), active.end()}; }

    std::vector<Component*> active;
    std::vector<Component*> unstarted;
    std::vector<Component*> updating;
    std::vector<Index> indexes;
    std::vector<std::unique_ptr<Node>> destroyed;
};

}  // namespace zestora
