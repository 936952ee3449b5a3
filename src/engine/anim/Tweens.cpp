/*
 * Starts, stops and advances chains, with stopping only a mark until Advance removes them.
 */
#include "engine/anim/Tweens.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace zestora {

Tween& Tweens::Start(Node& node, std::string key) {
    if (!key.empty()) Stop(node, key);
    return *running.emplace_back(std::make_unique<Tween>(node, std::move(key)));
}

void Tweens::Stop(const Node& node, const std::string& key) {
    for (const auto& tween : running) {
        // Not erased here, since a step may call this while Advance is walking the list.
        if (tween->target.Get() == &node && (key.empty() || tween->key == key)) tween->stopped = true;
    }
}

void Tweens::Advance() {
    const float gameDelta = Time::Delta();
    const float realDelta = Time::RealDelta();
    // The count is fixed beforehand, so chains started by a step wait for the next call; indexing
    // survives the list growing.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        running[i]->Advance(running[i]->real ? realDelta : gameDelta);
    }
    std::erase_if(running, [](const auto& tween) { return tween->IsOver(); });
}

Tween& Animate(Node& node, std::string key) { return Engine::Current().Module<Tweens>().Start(node, std::move(key)); }

void StopTweens(const Node& node, const std::string& key) { Engine::Current().Module<Tweens>().Stop(node, key); }

}  // namespace zestora
