/*
 * Moves rewards between the save's unclaimed list and the player's holdings, with flights to the
 * HUD where there is one. Keeping and releasing only edit the list; paying goes through
 * RewardEntry::Pay.
 */
#include "foundation/shell/rewards/Payout.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Effects.h"
#include "foundation/ports/MenuHud.h"

namespace zestora {

namespace {

constexpr int kMostFlyingItems = 5;

}  // namespace

void PayWithFlights(const std::vector<RewardEntry>& entries, Vec3 from) {
    MenuHud* hud = Find<MenuHud>();
    int items = 0;
    for (const RewardEntry& entry : entries) {
        // Without a HUD the entries are still paid, just with nothing to show.
        if (!hud) {
            entry.Pay();
            continue;
        }
        switch (entry.itemId) {
            case kGoldId: hud->IncreaseCoin(from, entry.itemQuantity); break;
            case kRubyId: hud->IncreaseGem(from, entry.itemQuantity); break;
            case kUnlimitedEnergyId: hud->StopEnergyTimers(); break;
            case kAvatarFrameId: Kit::FlyAlongCurve(ItemPicture(entry.itemId), from, hud->AvatarPosition()); break;
            default:
                // Only entries that reach this default case are counted. With seven of them, the
                // last two are paid without a flight.
                if (++items <= kMostFlyingItems)
                    Kit::FlyAlongCurve(ItemPicture(entry.itemId), from, hud->ShopIconPosition());
        }
        entry.Pay();
        // Comes after Pay, whereas the timers were stopped before it.
        if (entry.itemId == kUnlimitedEnergyId) hud->PlayUnlimitedEnergyEffect();
    }
}

void KeepUnclaimed(const std::vector<RewardEntry>& entries) {
    std::vector<Items>& unclaimed = DataController::Instance().GetGameData().unclaimedRewards;
    unclaimed.insert(unclaimed.end(), entries.begin(), entries.end());
}

void ReleaseUnclaimed(const std::vector<RewardEntry>& entries) {
    std::vector<Items>& unclaimed = DataController::Instance().GetGameData().unclaimedRewards;
    for (const Items& entry : entries) {
        // Removes one match per entry, so a reward kept twice needs two releases. An entry that is
        // not in the list is skipped.
        if (const auto kept = std::ranges::find(unclaimed, entry); kept != unclaimed.end()) unclaimed.erase(kept);
    }
}

void PayUnclaimedRewards() {
    DataController& data = DataController::Instance();
    // The list is emptied before anything is paid, so a second call finds nothing to pay again.
    const std::vector<Items> unclaimed = std::exchange(data.GetGameData().unclaimedRewards, {});
    for (const Items& items : unclaimed) RewardEntry(items.itemId, items.itemQuantity).Pay();
    if (!unclaimed.empty()) data.SaveData(false);
}

}  // namespace zestora
