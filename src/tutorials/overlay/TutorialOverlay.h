// One step of any tutorial on the screen: everything dimmed but a hole over the real control, a hand, and the chef
// with one sentence. It takes every tap, and runs in real time. The control that answers it is named "TutorialTap".
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "tutorials/overlay/Advice.h"

namespace zestora {

class Button;
class ChefSpeech;
class InstructionCanvasController;
class Spotlight;

class TutorialOverlay : public Component {
public:
    static constexpr char kControlName[] = "TutorialTap";

    // The tap closes the overlay and then runs `onTap`, once. The control under the hole does not get that tap.
    static TutorialOverlay& Show(Node& parent, Advice advice, Callback onTap);
    TutorialOverlay(Advice shown, Callback tapped) : advice(std::move(shown)), onTap(std::move(tapped)) {}

    // Fades away without running `onTap`.
    void Close();
    // Over the advice's spot, while that is on the screen.
    const std::optional<Rect>& Hole() const { return hole; }

private:
    void Awake() override;
    void Update() override;
    void OnClick();
    std::optional<Rect> HoleOver(const Spot& spot) const;
    void ShowRims();

    Advice advice;
    Callback onTap;
    std::optional<Rect> hole;
    std::optional<double> lastTapTime;
    Spotlight* mask = nullptr;
    Button* focus = nullptr;
    Node* strayTaps = nullptr;
    std::vector<Node*> rims;
    InstructionCanvasController* hand = nullptr;
    ChefSpeech* speech = nullptr;
};

}  // namespace zestora
