/*
 * Starts sequences and timers for components and switches them on or off, through the engine's
 * Scheduler and Lifecycle. A Sequence refers weakly to its state, so it may outlive it and then
 * reads as not running.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

namespace zestora {
namespace {

// Both parameters are taken by value, so they last in the coroutine across the wait.
Task Delayed(Waiting wait, Callback action) {
    co_await wait;
    action();
}

}  // namespace

bool Sequence::IsRunning() const {
    const auto sequence = state.lock();
    return sequence && Scheduler::IsRunning(*sequence);
}

void Sequence::Stop() {
    // Only marks it as over; nothing is freed here.
    if (const auto sequence = state.lock()) sequence->over = true;
}

void Component::SetEnabled(bool enabled) {
    switchedOn = enabled;
    Engine::Current().Module<Lifecycle>().Refresh(*this);
}

Sequence Component::Run(Task task) { return Engine::Current().Module<Scheduler>().Start(*this, std::move(task)); }

Sequence Component::After(double gameSeconds, Callback action) {
    return Run(Delayed(Wait(gameSeconds), std::move(action)));
}

Sequence Component::AfterReal(double seconds, Callback action) {
    return Run(Delayed(WaitReal(seconds), std::move(action)));
}

}  // namespace zestora
