// The countdown over a station: green while it cooks, orange and then red while the food heads for burning.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class Sprite;

class MachineClockController : public Component {
public:
    enum class Face { None = -1, Cooking, Burning, Warning };

    // Clocks hang under the kitchen's "CanvasWorld", so that they neither pulse nor move with their stations.
    static MachineClockController& Spawn(Node& canvasWorld, Vec2 viewPosition);

    void SetFillAmount(float fillAmount, bool isCooking);
    // With `isAntiClock`, the anti-overcook sign takes the clock's place.
    void HideClock(bool isAntiClock);
    void Dispose();

    Face ActiveFace() const { return currentActiveClock; }
    bool IsInRedFire() const { return currentActiveClock > Face::Cooking; }
    bool ShowsAntiClock() const;

private:
    struct Dial {
        Node* node = nullptr;
        Sprite* fill = nullptr;
    };

    void Awake() override;
    void ShowClock(Face face);
    Dial& DialOf(Face face) { return clocks[static_cast<std::size_t>(face)]; }

    std::array<Dial, 3> clocks;
    Node* antiClock = nullptr;
    Face currentActiveClock = Face::None;
};

}  // namespace zestora
