/*
 * Puts the free gifts' button on the menu, decides at the start whether it shows, and opens the
 * panel on a tap. The dot is worked out at the start and again when the panel closes, since
 * watching and claiming there can change it.
 */
#include "liveops/freegifts/FreeGiftController.h"

#include "engine/scene/Find.h"
#include "liveops/freegifts/FreeGiftPanelController.h"
#include "platform/Device.h"
#include "store/StoreButton.h"
#include "store/ads/AdsController.h"

namespace zestora {

void FreeGiftController::Awake() {
    auto& plate = GetNode().Make<StoreButton>("FreeGifts", Kit::Tone::Blue, "rewards/television",
                                              [this] { OnClickFreeGiftBtn(); });
    giftBtn = &plate.Control().SetCaption(Tr("free_gift_button"));
}

void FreeGiftController::Start() {
    giftBtn->SetDot(FreeGiftDay::HasNews());
    GetNode().SetActive(AdsController::Instance().IsRewardVideoAdsReady() && Device::Instance().IsReachable());
}

void FreeGiftController::OnClickFreeGiftBtn() {
    // Keeps a second tap from opening another panel over the first.
    if (Find<FreeGiftPanelController>()) return;
    SpawnPanel<FreeGiftPanelController>().onClosed.Connect(*this, [this] { giftBtn->SetDot(FreeGiftDay::HasNews()); });
}

}  // namespace zestora
