/*
 * Offers a drawn amount of gold for a video. The amount is settled before the panel opens and is
 * used for the text, the card and the payment alike, so the player gets what was shown.
 */
#include "store/videos/FreeCoinPanelController.h"

#include "engine/core/Random.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "store/ads/AdsController.h"
#include "store/videos/AdsRewardBtnController.h"

namespace zestora {

// A luck of 95 passes 70 and 90 but not 98, which makes 300 plus a random rest. Below 70, the case
// in 70 of 100 draws, it stays at one hundred plus the rest.
int FreeCoinPanelController::DrawAmount() {
    const float luck = Random::Float(0, 100);
    const int hundreds = 1 + (luck >= 70) + (luck >= 90) + (luck >= 98);
    return 100 * hundreds + Random::Int(0, 100);
}

bool FreeCoinPanelController::Spawn(int rewardAmount) {
    if (!AdsController::Instance().CanShowAds(Placement::kMenuCoin)) return false;
    SpawnPanel<FreeCoinPanelController>(rewardAmount);
    return true;
}

FreeCoinPanelController::FreeCoinPanelController(int rewardAmount)
    : VideoOfferPanel(Placement::kMenuCoin), rewardGoldAmount(rewardAmount) {}

void FreeCoinPanelController::Build() {
    Node& gift = BuildOffer(Tr("free_coin_title"), Tr("free_coin_text", rewardGoldAmount));
    Kit::Showcase(gift, "shop/coin_sack", {-120, 0}, 360);
    prize = &gift.AddChild("Prize", {210, -10}).Add<AdsRewardBtnController>();
    prize->Init(kGoldId, rewardGoldAmount, false);
}

// Read back from the card, so the two can't differ.
Reward FreeCoinPanelController::DrawReward() { return prize->Offered(); }

void FreeCoinPanelController::PayReward(const Reward& reward) {
    ShowReward(reward);
    FirebaseServiceController::Instance().TrackingEarnGold("menuRewardCoin", rewardGoldAmount);
}

}  // namespace zestora
