// Carries every tutorial, hint and walkthrough through its steps: a wait, an overlay, and at its tap the real action.
// Nothing looks at what came of an action, so no step is ever repeated.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tutorials/overlay/Advice.h"

namespace zestora {

class TutorialOverlay;

struct TutorialStep {
    std::function<double()> wait;  // seconds, worked out when the wait starts; without one the step shows at once
    Advice advice;
    Callback action;
    Callback onShow;
    std::function<bool()> isPossible;  // asked after the wait; false ends the tutorial there
    bool waitsInRealTime = false;
};

inline std::function<double()> Seconds(double seconds) {
    return [seconds] { return seconds; };
}

enum class TutorialPlace {
    // An overlay stops the game, and waits its turn while something else has stopped it. Between the steps only the
    // top bar and panels take taps.
    Level,
    // Time goes on. Between the steps nothing takes taps.
    Menu,
};

struct TutorialPlan {
    TutorialPlace place = TutorialPlace::Level;
    std::vector<TutorialStep> steps;
    bool holdsBackKey = true;  // from the start until the tutorial ends, in whatever way
    Callback onFinished;       // after the last step's action, when the runner is gone
};

class TutorialRunner : public Component {
public:
    // Starts the first wait at once. The runner removes itself after the last step, and ends with `parent`, which is
    // usually the scene's root.
    static TutorialRunner& Begin(Node& parent, TutorialPlan plan);
    explicit TutorialRunner(TutorialPlan toRun) : plan(std::move(toRun)) {}

    // Ends the tutorial where it is, without `onFinished`.
    void Stop();

private:
    void Awake() override;
    void OnDisable() override;
    Task Approach();
    void ShowStep();
    void OnClickStep();
    void HoldBackKey(bool held) const;
    bool StopsTime() const { return plan.place == TutorialPlace::Level; }

    TutorialPlan plan;
    std::size_t current = 0;
    Handle<TutorialOverlay> overlay;
};

}  // namespace zestora
