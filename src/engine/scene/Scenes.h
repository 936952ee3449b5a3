// Named scenes, each built by a function under a root node that fills the view. Loading is immediate.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zestora {

class Node;

namespace Scenes {

using Builder = std::function<void(Node& root)>;

void Register(const std::string& name, Builder builder);
bool Exists(const std::string& name);
std::vector<std::string> Names();

// Replaces every open scene. An unknown name is logged, changes nothing and gives null.
Node* Load(const std::string& name);
// Adds to the open scenes. The new scene is the active one only while it is being built, unless none was.
Node* LoadOnTop(const std::string& name);
void Unload(const std::string& name);
bool IsLoaded(const std::string& name);

void SetActive(const std::string& name);
const std::string& ActiveName();
// The parent for new panels and effects. With no active scene it is the persistent root.
Node& ActiveRoot();
// The parent of whatever outlives scenes.
Node& Persistent();

}  // namespace Scenes

}  // namespace zestora
