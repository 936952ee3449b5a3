/*
 * Builds a chain of timed steps and plays it on one node. The chained calls only append steps;
 * Advance runs them, carrying time left over from one step into the next. Steps capture the
 * Tween's own address, so it must not move once they are added.
 */
#include "engine/anim/Tween.h"

#include "engine/scene/Node.h"

namespace zestora {
namespace {

template <class T>
T Mix(const T& from, const T& to, float t) {
    // Returns the target itself at the end, since the sum could miss it by a rounding error.
    return t == 1 ? to : from + (to - from) * t;
}

// Gives a plain field the same call form as a setter such as SetWorldPosition.
template <class T>
auto Assign(T Node::*field) {
    return [field](Node& node, const T& value) { node.*field = value; };
}

}  // namespace

Tween::Tween(Node& node, std::string tweenKey) : target(node), key(std::move(tweenKey)) {}

Tween& Tween::Real() {
    real = true;
    return *this;
}

Tween& Tween::Loop() {
    loops = true;
    return *this;
}

template <class Read, class Write, class T>
Tween& Tween::Towards(Read read, Write write, T to, float seconds, Ease ease) {
    // The start value is only a placeholder until the first call reads the node. In a loop it is
    // read anew each lap.
    steps.push_back({seconds, ease, [this, read, write, to, from = to](float progress, bool isFirstCall) mutable {
                         if (isFirstCall) from = std::invoke(read, *target);
                         std::invoke(write, *target, Mix(from, to, progress));
                     }});
    return *this;
}

Tween& Tween::MoveTo(Vec2 position, float seconds, Ease ease) {
    return Towards(&Node::position, Assign(&Node::position), position, seconds, ease);
}

Tween& Tween::MoveToWorld(Vec3 world, float seconds, Ease ease) {
    return Towards(&Node::WorldPosition, &Node::SetWorldPosition, world, seconds, ease);
}

Tween& Tween::ScaleTo(Vec2 scale, float seconds, Ease ease) {
    return Towards(&Node::scale, Assign(&Node::scale), scale, seconds, ease);
}

Tween& Tween::ScaleTo(float scale, float seconds, Ease ease) { return ScaleTo(Vec2(scale), seconds, ease); }

// Turns through the plain difference, so going from 350 to 10 runs back through 340 degrees.
Tween& Tween::RotateTo(float degrees, float seconds, Ease ease) {
    return Towards(&Node::rotation, Assign(&Node::rotation), degrees, seconds, ease);
}

Tween& Tween::FadeTo(float alpha, float seconds, Ease ease) {
    return Towards(&Node::alpha, Assign(&Node::alpha), alpha, seconds, ease);
}

Tween& Tween::Value(float from, float to, float seconds, Ease ease, std::function<void(float)> apply) {
    steps.push_back({seconds, ease, [=](float progress, bool) { apply(Mix(from, to, progress)); }});
    return *this;
}

Tween& Tween::Delay(float seconds) {
    steps.push_back({seconds, Ease::Linear, [](float, bool) {}});
    return *this;
}

// A step of no length finishes in the same Advance that reaches it, so the action runs once per
// lap.
Tween& Tween::Then(Callback action) {
    steps.push_back({0, Ease::Linear, [action = std::move(action)](float, bool) {
                         if (action) action();
                     }});
    return *this;
}

Tween& Tween::ThenDestroy() {
    return Then([this] { target->Destroy(); });
}

void Tween::Advance(float seconds) {
    elapsed += seconds;
    // Checked before each step, because a step may stop the chain or destroy the node.
    for (bool wrapped = false; !IsOver();) {
        if (current == steps.size()) {
            stopped = !loops;
            // At most one lap a frame, or a chain that takes no time would never let go.
            if (stopped || std::exchange(wrapped, true)) return;
            current = 0;
            continue;
        }
        Step& step = steps[current];
        // A step of zero seconds is done at once, which also avoids dividing by zero.
        const bool done = elapsed >= step.seconds;
        // The flag is cleared when a step ends, so the next one sees a first call. A step that
        // starts and ends in one frame gets a first call with progress 1.
        step.apply(done ? 1 : Eased(step.ease, elapsed / step.seconds), !std::exchange(stepBegun, !done));
        if (!done) return;
        // With steps of 0.1 and 0.2 seconds, advancing by 0.15 ends the first and leaves 0.05, a
        // quarter of the second.
        elapsed -= step.seconds;
        ++current;
    }
}

}  // namespace zestora
