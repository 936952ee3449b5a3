// Collects one to five stars. Five lead to the store page, fewer to the feedback prompt.
#pragma once

#include <vector>

#include "foundation/kit/Panel.h"

namespace zestora {

class Sprite;

class RateUsController : public Panel {
public:
    // Unless forced, a player who once gave five stars is not asked again.
    static void Spawn(bool forceSpawn);

    void OnClickStar(int star);
    void OnClickContinue();
    void ShowFeedback();
    void OnClickOpenStore();
    void OnClickLater() { Close(); }

private:
    void Build() override;

    std::vector<Node*> stars;
    Node* continueBtn = nullptr;
    Sprite* chef = nullptr;
    int currentStar = 0;
};

}  // namespace zestora
