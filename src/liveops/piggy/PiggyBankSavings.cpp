/*
 * Keeps the bank's state as integers in the preferences: the tier, the value, three time stamps,
 * and copies of the tier's bonus and capacity. StartUp ends the pause after a purchase and stores
 * those copies, so that AddWinBonus and Capacity can work without the table. Won levels then raise
 * the value until a purchase or a respawn sets it to zero. Whether a stamp exists is itself state:
 * while the purchase stamp is there, the bank is withdrawn.
 */
#include "liveops/piggy/PiggyBankSavings.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Preferences.h"

namespace zestora::PiggyBankSavings {
namespace {

// These keys name values already saved on players' devices, so renaming one loses what it held.
constexpr char kTierKey[] = "piggy_index";
constexpr char kValueKey[] = "piggy_value";
constexpr char kBonusKey[] = "piggy_bonus";
constexpr char kCapacityKey[] = "piggy_max_value";
constexpr char kStartedKey[] = "piggy_time";
constexpr char kFullKey[] = "piggy_full_time";
constexpr char kBoughtKey[] = "piggy_time_buy";
constexpr char kProductStem[] = "com.pellix.zestora.piggy";

constexpr int kUnlockLevel = 7;  // of the first restaurant
constexpr int kLifeSeconds = kSecondsPerDay;
constexpr int kFullSeconds = 2 * kSecondsPerHour;
constexpr int kWithdrawnSeconds = kSecondsPerDay;
constexpr float kBonusSpread = 0.1f;

Preferences& Stored() { return Preferences::Instance(); }

void Stamp(const char* key) { Stored().SetInt(key, static_cast<int>(UtcStamp())); }

int SecondsSinceStamp(const char* key) { return SecondsSince(Stored().GetInt(key)); }

int TierIndex() { return std::clamp(Stored().GetInt(kTierKey), 0, kPiggyBankTiers - 1); }

bool IsUnlocked() { return DataController::Instance().GetLevelState(1, kUnlockLevel) > 0; }

// Product numbers start at 1: tier 0 ends in 1 and tier 9 in 10.
std::string ProductOf(int tier) { return kProductStem + std::to_string(tier + 1); }

// The next tier follows from the one bought, so marking a purchase again after a restart skips none.
void MarkBought(int tier) {
    DataController::Instance().SetRemoveAds(true);
    // The last tier repeats: buying tier 8 leads to 9, and buying 9 stays there.
    Stored().SetInt(kTierKey, std::min(tier + 1, kPiggyBankTiers - 1));
    Stamp(kBoughtKey);
    Respawn();
}

}  // namespace

std::optional<PiggyBank> StartUp() {
    if (!IsUnlocked() || SecondsSinceStamp(kBoughtKey) <= kWithdrawnSeconds) return std::nullopt;
    const auto table = FirebaseServiceController::Instance().GetPiggyBankData().Read<PiggyBankData>();
    if (!table) return std::nullopt;
    const PiggyBank tier = table->piggyBanks[TierIndex()];

    // Deleted only after the table was read, so a failed read leaves the bank withdrawn and
    // AddWinBonus idle.
    Stored().DeleteKey(kBoughtKey);
    if (!Stored().HasKey(kStartedKey)) Stamp(kStartedKey);
    Stored().SetInt(kBonusKey, tier.bonusValue);
    Stored().SetInt(kCapacityKey, tier.maxValue);
    // Needs the capacity stored just above. If that has grown, say from 120 to 200, a bank holding
    // 120 is no longer full, and its old stamp must go so that the next full window starts afresh.
    if (IsFull())
        BeginFullWindow();
    else
        Stored().DeleteKey(kFullKey);
    return tier;
}

std::optional<int> AddWinBonus() {
    if (!IsUnlocked() || WasJustBought()) return std::nullopt;
    int bonus = Stored().GetInt(kBonusKey, PiggyBank().bonusValue);
    const float spread = kBonusSpread * static_cast<float>(bonus);
    // The cast cuts towards zero. A bonus of 24 has a spread of 2.4 and ends between 22 and 26;
    // one below 10 does not vary.
    bonus += static_cast<int>(Random::Float(-spread, spread));
    // The sum is not capped here: 110 plus 24 is stored as 134, and Value reads it as 120 when
    // that is the capacity.
    Stored().SetInt(kValueKey, Stored().GetInt(kValueKey) + bonus);
    return bonus;
}

int Value() { return std::min(Stored().GetInt(kValueKey), Capacity()); }

int Capacity() { return Stored().GetInt(kCapacityKey, PiggyBank().maxValue); }

bool IsFull() { return Value() == Capacity(); }

bool WasJustBought() { return Stored().HasKey(kBoughtKey); }

int SecondsLeft() { return kLifeSeconds - SecondsSinceStamp(kStartedKey); }

int FullSecondsLeft() { return kFullSeconds - SecondsSinceStamp(kFullKey); }

void BeginFullWindow() {
    if (!Stored().HasKey(kFullKey)) Stamp(kFullKey);
}

void Respawn() {
    Stored().SetInt(kValueKey, 0);
    Stamp(kStartedKey);
}

std::string ProductId() { return ProductOf(TierIndex()); }

void Grant(int rubies) {
    // Moves the tier on and empties the bank, so the amount has to come in as a parameter and
    // cannot be read from Value afterwards.
    MarkBought(TierIndex());
    DataController& data = DataController::Instance();
    data.SetRuby(data.Ruby() + rubies);
    FirebaseServiceController::Instance().TrackingEarnRuby("buy.piggy.bank", rubies);
}

void OnPurchaseRecovered(const std::string& productId) {
    // The tier is found from the product and not from TierIndex, which may have moved on since. No
    // rubies are added here, and an unknown product changes nothing.
    for (int tier = 0; tier < kPiggyBankTiers; ++tier) {
        if (productId == ProductOf(tier)) MarkBought(tier);
    }
}

}  // namespace zestora::PiggyBankSavings
