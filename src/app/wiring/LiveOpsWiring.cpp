#include "app/wiring/Wiring.h"
#include "engine/scene/Node.h"
#include "liveops/achievements/AchivementController.h"
#include "liveops/piggy/PiggyBankSavings.h"
#include "liveops/quests/QuestController.h"
#include "store/purchase/PurchaseController.h"

namespace zestora {

void WireLiveOps(Node& managers) {
    managers.Add<AchivementController>();
    managers.Add<QuestController>();
    PurchaseController::Instance().onRecovered.Connect(managers, PiggyBankSavings::OnPurchaseRecovered);
}

}  // namespace zestora
