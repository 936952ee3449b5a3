// The quest panel: a row for each quest of the set, the set's countdown, and the chest for finishing them all.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class ProgressBar;
class Rig;

class QuestPanelController : public Panel {
public:
    void UpdatePanelDisplay();
    void OnClickClaim();

private:
    void Build() override;
    void BuildChest(Node& column);
    Task RefreshCountdown();

    Text* questTittle = nullptr;
    Text* countDownText = nullptr;
    Rig* giftBox = nullptr;
    ProgressBar* progress = nullptr;
    KitButton* claimBtn = nullptr;
    Node* tick = nullptr;
    Node* guideText = nullptr;
};

}  // namespace zestora
