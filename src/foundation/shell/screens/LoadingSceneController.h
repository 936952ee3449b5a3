// The loading screen: a simmering pot, a bar and a tip. It takes every tap.
#pragma once

#include "engine/scene/Node.h"

namespace zestora {

class ProgressBar;

class LoadingSceneController : public Component {
public:
    void UpdateLoadingBar(float fillPercent);
    // Returns the seconds after which the scene may be removed.
    float FadeOutScene();

private:
    void Awake() override;

    ProgressBar* loadingForground = nullptr;
};

// The tiled wall that the splash and loading screens share.
void AddKitchenWallpaper(Node& screen);

}  // namespace zestora
