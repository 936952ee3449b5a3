/*
 * Runs coroutines as sequences owned by components. Start runs one up to its first wait; the wait
 * calls Suspend, which stores the handle and due time in the sequence that `running` points to,
 * and ResumeDue continues it once time and frame allow. A sequence ends by finishing, or when its
 * owner's sequenceEpoch no longer matches the one stored at the start.
 */
#include "engine/scene/Scheduler.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Timeline.h"
#include "engine/scene/Node.h"

namespace zestora {

void Waiting::await_suspend(std::coroutine_handle<> waiter) const {
    Engine::Current().Module<Scheduler>().Suspend(waiter, seconds, real);
}

Sequence Scheduler::Start(Component& owner, Task task) {
    if (!owner.GetNode().IsActive()) return {};
    // Read first, as moving the task below empties its handle.
    const std::coroutine_handle<> first = task.frame;
    auto sequence = std::make_shared<SequenceState>(SequenceState{std::move(task), &owner, owner.sequenceEpoch, first});
    sequences.push_back(sequence);
    Resume(*sequence);
    return Sequence(sequence);
}

void Scheduler::Suspend(std::coroutine_handle<> waiter, double seconds, bool real) {
    const Timeline& time = Engine::Current().Module<Timeline>();
    // This may be an inner task that the sequence awaits, not its outermost coroutine.
    running->waiter = waiter;
    running->real = real;
    running->wakeAt = (real ? time.real : time.game) + seconds;
    // Holds back a zero wait begun during ResumeDue, whose loop also reaches sequences added on
    // the way.
    running->notBeforeFrame = time.frame + 1;
}

void Scheduler::Resume(SequenceState& sequence) {
    // A sequence may start another, so the outer one is put back afterwards.
    SequenceState* outer = std::exchange(running, &sequence);
    sequence.waiter.resume();
    running = outer;
    if (!sequence.task.frame.done()) return;
    sequence.over = true;
    try {
        sequence.task.frame.promise().RethrowError();
    } catch (const std::exception& error) {
        Log::Error("A sequence of \"{}\" failed: {}", sequence.owner->GetNode().name, error.what());
    }
}

void Scheduler::ResumeDue() {
    const Timeline& time = Engine::Current().Module<Timeline>();
    bool anyOver = false;
    // By index, as a resumed sequence may start others and make the vector grow.
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        SequenceState& sequence = *sequences[i];
        if (!IsRunning(sequence)) {
            anyOver = true;
        } else if (time.frame >= sequence.notBeforeFrame &&
                   (sequence.real ? time.real : time.game) >= sequence.wakeAt) {
            Resume(sequence);
        }
    }
    if (anyOver) DropFinished();
}

void Scheduler::DropFinished() {
    // Freed only once the list is whole again, since a sequence's locals may start another as they go.
    std::vector<std::shared_ptr<SequenceState>> finished;
    std::erase_if(sequences, [&](const auto& sequence) {
        if (IsRunning(*sequence)) return false;
        finished.push_back(sequence);
        return true;
    });
}

}  // namespace zestora
