/*
 * Adds the live-ops components and lets the piggy bank and the gold pass hear of recovered
 * purchases. PurchaseController is reached through Instance(), so WireStore must have added it
 * before.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "liveops/achievements/AchivementController.h"
#include "liveops/giftcodes/GiftCodePanelController.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/piggy/PiggyBankSavings.h"
#include "liveops/quests/QuestController.h"
#include "store/purchase/PurchaseController.h"

namespace zestora {

void WireLiveOps(Node& managers) {
    managers.Add<AchivementController>();
    managers.Add<QuestController>();
    PurchaseController::Instance().onRecovered.Connect(managers, PiggyBankSavings::OnPurchaseRecovered);

    auto& goldPass = managers.Add<BattlePassDataController>();
    // The listener holds goldPass by reference and must not be called after that component is
    // gone.
    PurchaseController::Instance().onRecovered.Connect(
        goldPass, [&goldPass](const std::string& productId) { goldPass.GrantProduct(productId); });
    managers.Add<GiftCodeDesk>();
}

}  // namespace zestora
