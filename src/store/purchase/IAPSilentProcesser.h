// The start-up queue. It waits for the save, grants what was paid for before that, and removes itself.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/ports/StartUpPorts.h"
#include "platform/appstore/AppStore.h"

namespace zestora {

class IAPSilentProcesser : public Component, public PurchasesStartUp {
public:
    explicit IAPSilentProcesser(std::vector<StoreTransaction> paid) : iapPacks(std::move(paid)) {}

    void AllowPurchaseProcessing() override { canProcessIAP = true; }

    // Adds the goods of the product's row in the packaged pack table. It does not save.
    static void ProcessPurchase(const std::string& packId);

private:
    void Start() override { Run(ProcessQueue()); }
    Task ProcessQueue();

    std::vector<StoreTransaction> iapPacks;
    bool canProcessIAP = false;
};

}  // namespace zestora
