// One row of the quest panel: the quest of one slot, with a button to claim it or to swap it for another.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class Quest;
class QuestPanelController;

class QuestElementController : public Component {
public:
    QuestElementController(QuestPanelController& owner, int slot) : panel(owner), questIndex(slot) {}

    void UpdateElementDetail();
    void OnClickClaim();
    void OnClickRubyRefresh();
    void OnClickAdsRefresh();

private:
    void Awake() override { UpdateElementDetail(); }
    const Quest& Shown() const;
    // Shows the quest that has just taken the slot.
    void TurnOver();
    void AddControl(Node& card);

    QuestPanelController& panel;
    int questIndex;
};

}  // namespace zestora
