/*
 * Derives the starter pack's state from a single stored start stamp, the lifetimes of its two
 * products, the player's progress and what they have spent. Nothing else is stored here, so Renew,
 * which moves the stamp, has to run before the other answers can describe a new window.
 */
#include "store/offers/StarterOffer.h"

#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"
#include "store/purchase/Packs.h"

namespace zestora::StarterOffer {
namespace {

// Levels of the first restaurant.
constexpr int kShownAfterLevel = 6;
constexpr int kStartsAfterLevel = 7;
constexpr float kLeastSpending = 0.1f;

double WindowStart() { return Preferences::Instance().GetFloat(kStarterPackKey, 0); }
OfferWindow FirstPeriod() { return {WindowStart(), IAPPackHelper::GetPackLifeTime(kProduct80)}; }

OfferWindow BothPeriods() {
    return {WindowStart(), IAPPackHelper::GetPackLifeTime(kProduct80) + IAPPackHelper::GetPackLifeTime(kProduct90)};
}

bool IsOwedAfter(int level) {
    DataController& data = DataController::Instance();
    return data.GetLevelState(1, level) > 0 && !data.HasBuyStarterPack();
}

}  // namespace

bool IsOn() { return IsOwedAfter(kShownAfterLevel) && BothPeriods().IsLive(); }

// A start of 0 means that no window was opened yet. Without that test it would pass for a first
// period that ended long ago.
bool Is90PercentSale() {
    return WindowStart() != 0 && FirstPeriod().SecondsLeft() < 0 &&
           PlayerClassifyController::Instance().MoneyValue() < kLeastSpending;
}

void Renew() {
    // IsOn counts both periods for every player, so someone who has spent money waits through the
    // unseen 90 % period before a new window starts.
    if (IsOn() || !IsOwedAfter(kStartsAfterLevel)) return;
    Preferences::Instance().SetFloat(kStarterPackKey, static_cast<float>(UtcStamp()));
}

OfferWindow Sale() { return Is90PercentSale() ? BothPeriods() : FirstPeriod(); }

}  // namespace zestora::StarterOffer
