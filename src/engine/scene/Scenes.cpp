/*
 * Keeps the builders by name and the open scenes as children of one node, in a Catalogue held by
 * the engine. Loading adds a root there and runs the builder on it before returning. The active
 * scene is a handle, so it turns null when that scene is destroyed, and ActiveRoot then falls back
 * to the persistent node.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace zestora::Scenes {
namespace {

struct Catalogue {
    std::map<std::string, Builder> builders;
    // Made before `open`, so at equal layer and depth scenes are nearer than persistent nodes.
    Node& persistent = Engine::Current().Root().AddChild("Persistent").FillView();
    Node& open = Engine::Current().Root().AddChild("Scenes").FillView();
    Handle<Node> active;
};

Catalogue& State() { return Engine::Current().Module<Catalogue>(); }

// Several scenes may be open under one name; the first in the tree is found.
Node* RootOf(const std::string& name) {
    for (Node* scene : State().open.Children()) {
        if (scene->name == name) return scene;
    }
    return nullptr;
}

bool IsKnown(const std::string& name) {
    if (!Exists(name)) Log::Error("There is no scene \"{}\"", name);
    return Exists(name);
}

}  // namespace

void Register(const std::string& name, Builder builder) { State().builders[name] = std::move(builder); }

bool Exists(const std::string& name) { return State().builders.contains(name); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : State().builders) names.push_back(name);
    return names;
}

Node* Load(const std::string& name) {
    if (!IsKnown(name)) return nullptr;
    const std::string wanted = name;  // the name may belong to a scene that is about to go
    // This also nulls the active handle, so LoadOnTop leaves the new scene active.
    State().open.DestroyChildren();
    return LoadOnTop(wanted);
}

Node* LoadOnTop(const std::string& name) {
    if (!IsKnown(name)) return nullptr;
    Catalogue& state = State();
    Log::Debug("Loading scene {}", name);
    Node& root = state.open.AddChild(name).FillView();
    const Handle<Node> before = std::exchange(state.active, root);
    state.builders[name](root);
    // Null if nothing was active or the builder destroyed that scene; the new one then stays
    // active.
    if (before) state.active = before;
    return &root;
}

void Unload(const std::string& name) {
    if (Node* root = RootOf(name)) root->Destroy();
}

bool IsLoaded(const std::string& name) { return RootOf(name) != nullptr; }

void SetActive(const std::string& name) {
    if (Node* root = RootOf(name)) State().active = root;
}

const std::string& ActiveName() {
    static const std::string kNone;
    return State().active ? State().active->name : kNone;
}

Node& ActiveRoot() { return State().active ? *State().active : State().persistent; }

Node& Persistent() { return State().persistent; }

}  // namespace zestora::Scenes
