// Owns the running sequences and resumes each when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace zestora {

struct SequenceState {
    Task task;
    Component* owner;
    unsigned epoch;
    std::coroutine_handle<> waiter;
    double wakeAt = 0;
    long notBeforeFrame = 0;
    bool real = false;
    bool over = false;
};

class Scheduler {
public:
    Sequence Start(Component& owner, Task task);
    void Suspend(std::coroutine_handle<> waiter, double seconds, bool real);
    void ResumeDue();
    // Never called from inside a sequence, so that none is freed while it runs.
    void DropFinished();

    static bool IsRunning(const SequenceState& sequence) {
        return !sequence.over && sequence.epoch == sequence.owner->sequenceEpoch;
    }

private:
    void Resume(SequenceState& sequence);

    std::vector<std::shared_ptr<SequenceState>> sequences;
    SequenceState* running = nullptr;
};

}  // namespace zestora
