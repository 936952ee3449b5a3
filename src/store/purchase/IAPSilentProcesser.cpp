/*
 * Settles the transactions handed over at start-up through PurchaseController, which skips those
 * that the save already holds.
 */
#include "store/purchase/IAPSilentProcesser.h"

#include "engine/scene/Node.h"
#include "store/purchase/Grants.h"
#include "store/purchase/PurchaseController.h"

namespace zestora {

Task IAPSilentProcesser::ProcessQueue() {
    co_await Wait(1);
    while (!canProcessIAP) co_await NextFrame();
    if (!iapPacks.empty()) PurchaseController::Instance().Settle(iapPacks, ProcessPurchase);
    GetNode().Destroy();
}

void IAPSilentProcesser::ProcessPurchase(const std::string& packId) {
    GrantWithoutOffer(packId);
    // Emitted after the table's goods are added and before Settle saves, so what listeners add
    // goes into the same save.
    PurchaseController::Instance().onRecovered.Emit(packId);
}

}  // namespace zestora
