// The pop-up of a timed offer: its goods, its price and the time that is left. Each kind of offer fills in the terms.
#pragma once

#include <functional>
#include <string>

#include "foundation/kit/Panel.h"
#include "store/purchase/Grants.h"

namespace zestora {

struct OfferTerms {
    OfferKind kind;
    std::string packId;
    std::string oldPackId{};  // its price is shown struck through
    Phrase title;
    Phrase description;
    std::string picture;
    Kit::Tone ribbon = Kit::Tone::Red;
    std::string saleTag{};
    std::function<double()> secondsLeft;  // negative when the offer is over
};

class OfferPanel : public Panel {
public:
    void OnClickBuy();
    void OnHide() override { Close(callBack); }

    // Runs when the panel has closed without a purchase.
    Callback callBack;

protected:
    explicit OfferPanel(OfferTerms offered) : terms(std::move(offered)) {}

    virtual void OnTimeUp() {}

private:
    void Build() override;
    void Update() override;

    OfferTerms terms;
    Text* countDownText = nullptr;
};

}  // namespace zestora
