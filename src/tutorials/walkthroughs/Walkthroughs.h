// Shows the walkthroughs that the menu, the shop and the features ask for, one at a time, each in its turn: when the
// scene stays, no panel covers what the walkthrough is about, and either that lies on an open panel or the menu has no
// pop-up on its way.
#pragma once

#include <optional>
#include <vector>

#include "level/ports/BoosterHints.h"
#include "liveops/ports/LiveOpsWalkthroughs.h"
#include "menu/ports/MenuWalkthroughs.h"
#include "store/ports/FreeBoosterHint.h"
#include "tutorials/walkthroughs/Walkthrough.h"

namespace zestora {

class Walkthroughs : public Component,
                     public Singleton<Walkthroughs>,
                     public MenuWalkthroughs,
                     public LiveOpsWalkthroughs,
                     public BoosterHints,
                     public FreeBoosterHint {
public:
    void ShowToolPanelTutorial() override;
    void ShowBreadMachineUpgrade(bool canSpawnPlateTut) override;
    void ShowPlateUpgrade() override;
    void ShowFreeFinish() override;
    void ShowKeyBox(Node& box) override;
    void ShowSecondJob() override;
    void ShowPiggyBankWalkthrough() override;
    void ShowIceCreamClaimWalkthrough() override;
    void ShowQuestWalkthrough(Node& questButton, Callback onShow, Callback onTap) override;
    void ShowBoosterHint(Hint hint, ItemType booster, Node& button, Callback onClick) override;
    void ShowFreeBoosterHint(ItemType item, Node& buyButton, Callback onClick) override;
    void PointAt(Node& control, Phrase advice, Callback onTap) override;

private:
    void Update() override;
    struct Waiting {
        Walkthrough walkthrough;
        std::optional<double> turnSince;  // real time
    };

    void Enqueue(Walkthrough walkthrough) { waiting.push_back({std::move(walkthrough)}); }
    void Begin(Walkthrough walkthrough);
    void ReturnBackKeyUnlessTakenOver();

    std::vector<Waiting> waiting;
    Walkthrough current;
    Handle<TutorialRunner> runner;
};

}  // namespace zestora
