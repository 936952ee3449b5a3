// A chain of steps that changes a node over time and ends silently when the node is destroyed:
//
//     Animate(node).Real().ScaleTo(1.2f, 0.1f).ScaleTo(1, 0.2f, Ease::BackOut).Then([this] { Pay(); });
//
// Steps run one after another, each from the value it finds. Start a second chain to change two things at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace zestora {

class Node;

class Tween {
public:
    Tween(Node& node, std::string tweenKey);

    // Runs in real time, so also at time scale 0.
    Tween& Real();
    Tween& Loop();

    Tween& MoveTo(Vec2 position, float seconds, Ease ease = Ease::QuadOut);
    Tween& MoveToWorld(Vec3 world, float seconds, Ease ease = Ease::QuadOut);
    Tween& ScaleTo(Vec2 scale, float seconds, Ease ease = Ease::QuadOut);
    Tween& ScaleTo(float scale, float seconds, Ease ease = Ease::QuadOut);
    Tween& RotateTo(float degrees, float seconds, Ease ease = Ease::QuadOut);
    Tween& FadeTo(float alpha, float seconds, Ease ease = Ease::Linear);
    Tween& Value(float from, float to, float seconds, Ease ease, std::function<void(float)> apply);
    Tween& Delay(float seconds);
    Tween& Then(Callback action);
    Tween& ThenDestroy();

private:
    friend class Tweens;
    struct Step {
        float seconds;
        Ease ease;
        std::function<void(float progress, bool isFirstCall)> apply;
    };

    template <class Read, class Write, class T>
    Tween& Towards(Read read, Write write, T to, float seconds, Ease ease);
    void Advance(float seconds);
    bool IsOver() const { return stopped || !target; }

    Handle<Node> target;
    std::string key;
    std::vector<Step> steps;
    std::size_t current = 0;
    float elapsed = 0;
    bool stepBegun = false;
    bool real = false;
    bool loops = false;
    bool stopped = false;
};

// A chain with a key replaces the node's running chain of the same key. Do not keep the reference.
Tween& Animate(Node& node, std::string key = {});
// Without a key, stops all of the node's chains.
void StopTweens(const Node& node, const std::string& key = {});

}  // namespace zestora
