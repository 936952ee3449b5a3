// The two offers of the piggy bank, while it fills and when it is full. Neither answers the back key.
#pragma once

#include <functional>

#include "foundation/kit/Panel.h"
#include "liveops/piggy/PiggyBankData.h"

namespace zestora {

class KitButton;

class PiggyBankOfferPanel : public Panel {
public:
    // Called with the rubies, which have been granted by then.
    using OnBought = std::function<void(int rubies)>;

    explicit PiggyBankOfferPanel(OnBought whenBought);

    void OnClickBuy();

protected:
    // What both offers show: the pig on the left, and the countdown and the purchase button on the right.
    KitButton& BuildOffer(Phrase title, const std::string& pigClip, int (*secondsLeft)());

    int rubies;

private:
    void OnClickInfoBtn();

    OnBought onBought;
};

class PiggyBankPanelController : public PiggyBankOfferPanel {
public:
    PiggyBankPanelController(PiggyBank offered, OnBought whenBought)
        : PiggyBankOfferPanel(std::move(whenBought)), tier(offered) {}

private:
    void Build() override;

    PiggyBank tier;
};

class PiggyBankPanelFullController : public PiggyBankOfferPanel {
public:
    using PiggyBankOfferPanel::PiggyBankOfferPanel;

private:
    void Build() override;
    void Update() override;
};

}  // namespace zestora
