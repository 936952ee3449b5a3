#include "store/offers/StarterOffer.h"

#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"
#include "store/purchase/Packs.h"

namespace zestora::StarterOffer {
namespace {

// Levels of the first restaurant.
constexpr int kShownAfterLevel = 6;
constexpr int kStartsAfterLevel = 7;
constexpr float kLeastSpending = 0.1f;

double WindowStart() { return Preferences::Instance().GetFloat(kWindowKey, 0); }
double EndOf80() { return WindowStart() + IAPPackHelper::GetPackLifeTime(kProduct80); }
double EndOf90() { return EndOf80() + IAPPackHelper::GetPackLifeTime(kProduct90); }

bool IsOwedAfter(int level) {
    DataController& data = DataController::Instance();
    return data.GetLevelState(1, level) > 0 && !data.HasBuyStarterPack();
}

}  // namespace

// A stored start may be rounded up into the future, which must not bring an offer without a life time to life.
bool IsOn() { return IsOwedAfter(kShownAfterLevel) && std::max(UtcStamp(), WindowStart()) < EndOf90(); }

bool Is90PercentSale() {
    return WindowStart() != 0 && UtcStamp() > EndOf80() &&
           PlayerClassifyController::Instance().MoneyValue() < kLeastSpending;
}

void Renew() {
    if (IsOn() || !IsOwedAfter(kStartsAfterLevel)) return;
    Preferences::Instance().SetFloat(kWindowKey, static_cast<float>(UtcStamp()));
}

double SaleEnd() { return Is90PercentSale() ? EndOf90() : EndOf80(); }

}  // namespace zestora::StarterOffer
