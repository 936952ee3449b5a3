// The Christmas sale: its button on the main menu and its panel of packs, for as long as a pack is left.
#pragma once

#include "events/seasons/Seasons.h"
#include "foundation/kit/Panel.h"

namespace zestora {

class StoreButton;

class ChristmasEventController : public Panel {
public:
    // `firstOpen` outlives the menu: the panel opens by itself only once in a run.
    ChristmasEventController(Node& menuSlot, bool& firstOpen) : slot(menuSlot), isFirstOpen(firstOpen) {}

    static bool IsEventActive() { return Seasons::IsChristmas(); }

private:
    void Build() override;
    void Start() override;
    Task CountDown();

    Node& slot;
    bool& isFirstOpen;
    StoreButton* eventBtn = nullptr;
    Text* eventPanelCountDown = nullptr;
};

}  // namespace zestora
