// Measures every frame for as long as it lives, whoever is playing. A frame runs from one of the meter's updates to the
// next, so it includes the little that the player at the controls (a bot, say) spends on thinking.
#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/Display.h"
#include "engine/scene/Component.h"

namespace zestora {

struct FrameFigures {
    int frames = 0;
    double frameCpuMsP99 = 0;  // the game's update, and all drawing that comes before the driver
    int drawCalls = 0;         // of the worst frame
    double timesRealTime = 0;  // with nothing drawn
    double softwareGlFps = 0;
};

class FrameMeter : public Component {
public:
    // A run of frames, beginning with that one, also goes through the driver.
    FrameMeter(Display& display, int firstDrawnFrame) : display(display), firstDrawn(firstDrawnFrame) {}

    FrameFigures Figures() const;

private:
    void Update() override;

    Display& display;
    const int firstDrawn;
    std::optional<double> lastCpuMs;
    std::vector<double> frameMs;
    double updateMs = 0;
    int drawCalls = 0;
    int drawnFrames = 0;
    double drawnMs = 0;
};

}  // namespace zestora
