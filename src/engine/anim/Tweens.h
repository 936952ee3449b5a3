// Owns the running tweens.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace zestora {

// Holds each chain through its own pointer, so a Tween keeps its address while the list grows.
class Tweens {
public:
    Tween& Start(Node& node, std::string key);
    void Stop(const Node& node, const std::string& key);
    void Advance();

private:
    std::vector<std::unique_ptr<Tween>> running;
};

}  // namespace zestora
