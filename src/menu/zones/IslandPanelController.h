// The islands as a screen of their own: a tap brings one to the middle, and a second tap travels there.
#pragma once

#include "menu/street/Carousel.h"

namespace zestora {

inline constexpr const char* kIslandPickerScene = "IslandPicker";

class IslandPanelController : public Carousel {
private:
    void Awake() override;
    void Start() override;
    void OnCellClicked(int index);

    bool isQuit = false;
};

}  // namespace zestora
