// A piece of behaviour on a node.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/scene/Task.h"

namespace zestora {

class Node;
struct SequenceState;

// Refers to one started sequence.
class Sequence {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<SequenceState> started) : state(std::move(started)) {}
    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<SequenceState> state;
};

class Component : public Tracked {
public:
    // Not yet set inside the constructor: build children in Awake.
    Node& GetNode() const { return *ownNode; }

    // Enabled, and on a node that is active together with all its ancestors.
    bool IsActive() const { return live; }
    // A disabled component is not updated, drawn, tapped or found; its sequences go on.
    void SetEnabled(bool enabled);

    // Runs the sequence at once, up to its first wait. It stops when the node is deactivated or destroyed, and
    // does not start on an inactive node.
    Sequence Run(Task task);
    Sequence After(double gameSeconds, Callback action);
    Sequence AfterReal(double seconds, Callback action);
    void StopSequences() { ++sequenceEpoch; }

protected:
    // When the component is added, whether or not its node is active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first update, so that fields set right after creation are seen.
    virtual void Start() {}
    // At the end of the frame in which the node was destroyed. Handles to it are already null.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class Node;
    friend class Scheduler;

    // Override to be called every frame. This body takes the component off the update list.
    virtual void Update() { updates = false; }

    Node* ownNode = nullptr;
    unsigned sequenceEpoch = 0;
    bool switchedOn = true;
    bool live = false;
    bool awoken = false;
    bool hasStarted = false;
    bool updates = true;
    bool scheduled = false;
};

// Gives a manager its Instance(). The newest object of the class is the instance while it exists.
template <class T>
class Singleton {
public:
    static T& Instance() { return *static_cast<T*>(singleton); }
    static T* TryInstance() { return static_cast<T*>(singleton); }

protected:
    Singleton() { singleton = this; }
    ~Singleton() {
        if (singleton == this) singleton = nullptr;
    }

private:
    static inline Singleton* singleton = nullptr;
};

}  // namespace zestora
