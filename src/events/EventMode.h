// Answers the main menu and the level when they call for an event's or a season's panels. It lasts for the run.
#pragma once

#include "engine/scene/Component.h"
#include "level/ports/EventResultPanels.h"
#include "menu/ports/MenuEvents.h"

namespace zestora {

class EventMode : public Component, public MenuEvents, public EventResultPanels {
public:
    void AddToMenu(Node& root, const MenuSlots& slots) override;
    bool IsEventCompleted(int chapter) const override;
    void OpenEventLevelMap(int chapter) override;
    void ShowEventIntro(int chapter, int unlimitedEnergyMinutes, int itemCount) override;
    void OpenEventWinPanel() override;
    void OpenEventLosePanel() override;

private:
    void Awake() override;

    bool isFirstOpen = true;  // the Christmas panel has not yet opened by itself in this run
};

}  // namespace zestora
