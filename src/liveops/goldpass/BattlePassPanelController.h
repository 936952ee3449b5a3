// The gold pass: its level, the time left, and the two tracks of rewards in a row that scrolls.
#pragma once

#include <vector>

#include "foundation/kit/Panel.h"

namespace zestora {

class BattlePassElementController;
class ScrollSnapController;
class Tooltip;

class BattlePassPanelController : public Panel {
public:
    void OnHide() override;
    // Makes way for the offer, which brings the pass back when it closes.
    void OnClickBuyBP();
    void ShowToolTip(const Node& over, Phrase text);

private:
    void Build() override;
    void Start() override;
    void AddHeader(Node& body);
    void AddTrackSigns(Node& body);
    void OnClickInfo();
    void FreeBPTutorial();
    void MoveToNextReward();

    ScrollSnapController* ssc = nullptr;
    Tooltip* tooltip = nullptr;
    std::vector<BattlePassElementController*> rows;
};

}  // namespace zestora
