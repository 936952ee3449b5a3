// The sheet on which the stand-in app store asks for the purchase. It says that no money is charged.
#pragma once

#include "foundation/kit/SystemPanel.h"
#include "platform/appstore/DemoAppStore.h"

namespace zestora {

class DemoPurchaseSheet : public Panel {
public:
    DemoPurchaseSheet(DemoAppStore& owner, std::string product) : store(owner), productId(std::move(product)) {}

    void OnHide() override { Answer(PurchaseResult::Cancelled); }

private:
    void Build() override;
    void Answer(PurchaseResult result);

    DemoAppStore& store;
    std::string productId;
};

}  // namespace zestora
