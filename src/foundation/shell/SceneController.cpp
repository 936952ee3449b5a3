/*
 * Runs a scene change as one coroutine: the loading scene goes on top, the old scene is unloaded,
 * the new one is loaded and made active, and the loading scene fades out. `phase` tells LoadScene
 * whether to start, queue or drop a request.
 */
#include "foundation/shell/SceneController.h"

#include <utility>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/DataController.h"
#include "foundation/shell/rewards/Payout.h"
#include "foundation/shell/screens/LoadingSceneController.h"

namespace zestora {

namespace {

constexpr double kStepSeconds = 0.06;
constexpr float kOldSceneGone = 0.5f;
constexpr float kNewSceneReady = 0.82f;
constexpr float kBarStep = 0.06f;

}  // namespace

void SceneController::LoadScene(const std::string& sceneName, bool saveData) {
    // The save happens even if the request is then dropped.
    if (saveData) DataController::Instance().SaveData(false);
    if (!Scenes::Exists(sceneName)) {
        Log::Error("There is no scene named '{}'", sceneName);
    } else if (phase == Phase::Idle) {
        Run(ChangeScene(sceneName));
    } else if (phase == Phase::Arriving && queuedScene.empty()) {
        // Holds one name; the first request to come while arriving wins.
        queuedScene = sceneName;
    }
}

Task SceneController::ChangeScene(std::string sceneName) {
    phase = Phase::Leaving;
    Time::SetScale(1);
    const std::string oldScene = Scenes::ActiveName();
    Scenes::LoadOnTop(kLoadingScene);
    const Handle<LoadingSceneController> screen = Find<LoadingSceneController>();
    const auto showBar = [screen](float fill) {
        if (screen) screen->UpdateLoadingBar(fill);
    };
    co_await WaitReal(kStepSeconds);

    Scenes::Unload(oldScene);
    PayUnclaimedRewards();
    showBar(kOldSceneGone);
    co_await WaitReal(kStepSeconds);

    // The old scene may have paused the game again in its last frames.
    Time::SetScale(1);
    phase = Phase::Arriving;
    Scenes::LoadOnTop(sceneName);
    Scenes::SetActive(sceneName);
    co_await NextFrame();

    // Shows 0.82, 0.88 and so on. The full bar is set after the loop, as a sum of floats may miss
    // 1.
    for (float fill = kNewSceneReady; fill < 1; fill += kBarStep) {
        showBar(fill);
        co_await WaitReal(kStepSeconds);
    }
    showBar(1);
    const float fadeSeconds = screen ? screen->FadeOutScene() : 0;
    co_await WaitReal(fadeSeconds);
    Scenes::Unload(kLoadingScene);

    // Must come before the queued request, which LoadScene would otherwise only queue again.
    phase = Phase::Idle;
    if (!queuedScene.empty()) LoadScene(std::exchange(queuedScene, {}), false);
}

}  // namespace zestora
