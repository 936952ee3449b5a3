/*
 * Turns an id and an amount into a reward, and shows it either as a plain card or as a button that
 * opens the reward pop-up.
 */
#include "store/videos/AdsRewardBtnController.h"

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/rewards/RewardPanelController.h"

namespace zestora {
namespace {

constexpr int kFallbackGold = 100;

bool IsKnown(int id) {
    // Gold, rubies and unlimited energy are accepted by id, before the item data is asked.
    return id == kGoldId || id == kRubyId || id == kUnlimitedEnergyId ||
           DataController::Instance().GetItemDataById(static_cast<ItemType>(id));
}

}  // namespace

void AdsRewardBtnController::Init(int itemId, int quantity, bool canClaim) {
    reward = IsKnown(itemId) ? RewardEntry(itemId, quantity) : RewardEntry(kGoldId, kFallbackGold);
    // Clears what an earlier Init drew, so the card can be set up again once it becomes claimable.
    GetNode().Sized(Kit::kRewardCardSize).DestroyChildren();
    if (!canClaim) {
        Kit::RewardCard(GetNode(), reward);
        return;
    }
    KitButton& button = Kit::BlankButton(GetNode(), "ClaimReward", {}, Kit::kRewardCardSize, {});
    button.onClick = [this, &button] {
        // Switched off before the reward is handed over, so a second tap can't claim it again.
        button.interactable = false;
        GetReward();
    };
    Kit::Card(button.Face(), {}, Kit::kRewardCardSize);
    Kit::Icon(button.Face(), ItemPicture(reward.itemId), {0, 26}, 140);
    Kit::Icon(button.Face(), "icons/tick", {0, -72}, 76);
}

void AdsRewardBtnController::GetReward() { ShowReward(Offered()); }

}  // namespace zestora
