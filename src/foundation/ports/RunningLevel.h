// The level being played, as offers and videos need it. Present only in a level's scene.
#pragma once

namespace zestora {

class RunningLevel {
public:
    virtual ~RunningLevel() = default;

    // While set, leaving the application does not open the pause panel.
    virtual void SetShowingAds(bool showing) = 0;
};

}  // namespace zestora
