// DataController: reward timers, pop-up flags and the gold pass.
#include <algorithm>

#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

// In seconds, so half an hour.
constexpr int kFirstIceCreamWait = 1800;
constexpr std::size_t kGoldPassZones = 5;
constexpr int kFrameRewardLevel = 1;

// One mapping from booster to save field serves both the query and the setter, so they cannot
// disagree. Null stands for an item without a flag.
int GameData::*UnlockPopupFlag(ItemType booster) {
    switch (booster) {
        case ItemType::Anti_OverCook: return &GameData::popup_anti_overcooked;
        case ItemType::Double_Coin: return &GameData::popup_double_coin;
        case ItemType::Instant_Cook: return &GameData::popup_instant_cook;
        case ItemType::AutoServe: return &GameData::popup_auto_serve;
        default: return nullptr;
    }
}

// Null for a negative index or one past the end, such as 5 in a list of five. The pointer goes
// stale once the list is resized.
template <class T>
T* EntryAt(std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

bool HasClaimedFrame(const BattlePassData& zone) {
    return std::ranges::any_of(zone.ClaimedDatas, [](const BattlePassClaimedData& claim) {
        return claim.BPLevel == kFrameRewardLevel && claim.IsClaimedVIP;
    });
}

}  // namespace

// A stamp of 0 means that the timer has never run. Started from here the duration is 0, whereas
// IceCreamDuration starts it with the first wait; whichever is asked first decides.
double DataController::IceCreamTimeStamp() {
    if (gameData.IceCreamTimeStamp == 0) {
        gameData.IceCreamTimeStamp = UtcStamp();
        gameData.IceCreamTimeDuration = 0;
    }
    return gameData.IceCreamTimeStamp;
}

int DataController::IceCreamDuration() {
    if (gameData.IceCreamTimeStamp == 0) {
        gameData.IceCreamTimeStamp = UtcStamp();
        gameData.IceCreamTimeDuration = kFirstIceCreamWait;
    }
    return gameData.IceCreamTimeDuration;
}

void DataController::SetIceCreamDuration(int seconds) { gameData.IceCreamTimeDuration = std::max(0, seconds); }
void DataController::SetVideoRewardDuration(int seconds) { gameData.videoRewardDuration = std::max(0, seconds); }

bool DataController::IsUnlockPopupShown(ItemType booster) const {
    const auto flag = UnlockPopupFlag(booster);
    // An item without a flag counts as already shown, so no pop-up is due for it.
    return flag == nullptr || gameData.*flag != 0;
}

void DataController::SetUnlockPopupShown(ItemType booster) {
    if (const auto flag = UnlockPopupFlag(booster)) gameData.*flag = 1;
}

// Tells whether the purchase list exists, not whether a pass was bought. An empty list is filled
// with zeros on the way, so the next call gives true and callers must still look at the entries.
bool DataController::IsGPPurchase() {
    if (!gameData.goldpassPurchased.empty()) return true;
    gameData.goldpassPurchased.resize(kGoldPassZones);
    return false;
}

bool DataController::GPPurchaseZone(int zone) {
    const int* bought = IsGPPurchase() ? EntryAt(gameData.goldpassPurchased, zone) : nullptr;
    return bought != nullptr && *bought == 1;
}

void DataController::AddGoldPassPurchase(int zone) {
    std::vector<int>& purchased = gameData.goldpassPurchased;
    // A shorter list grows with zeros and keeps its earlier purchases. A zone outside the list is
    // then ignored.
    if (purchased.size() < kGoldPassZones) purchased.resize(kGoldPassZones);
    if (int* bought = EntryAt(purchased, zone)) *bought = 1;
}

int DataController::LevelGPPurchase() {
    if (IsGPPurchase() && gameData.lvGPPurchase != 0) {
        // A count of 3 with two passes bought becomes 5 at this call and 7 at the next; a count of
        // 0 stays 0.
        gameData.lvGPPurchase += static_cast<int>(std::ranges::count(gameData.goldpassPurchased, 1));
    }
    return gameData.lvGPPurchase;
}

BattlePassData& DataController::GetBattlePassData() {
    // Zones whose pass was never opened get an empty record too, so that claims land at their own zone's index.
    const auto zone =
        static_cast<std::size_t>(std::clamp(gameData.goldPassZone, 0, static_cast<int>(kGoldPassZones) - 1));
    // With one record and zone 3 the list grows to four. Growing can move the records, which ends
    // earlier references to them.
    if (gameData.battlePassData.size() <= zone) gameData.battlePassData.resize(zone + 1);
    return gameData.battlePassData[zone];
}

void DataController::SetBattlePassData(BattlePassData battle) {
    GetBattlePassData() = std::move(battle);
    SaveData(true);
}

void DataController::CheckCountFrame() const {
    int frames = 0;
    int zone = 0;
    for (const BattlePassData& pass : gameData.battlePassData) {
        // The comparison uses the index before it is raised, so the current zone is included: with
        // goldPassZone 2, records 0, 1 and 2 are looked at.
        if (zone++ > gameData.goldPassZone) break;
        if (HasClaimedFrame(pass)) ++frames;
    }
    Preferences::Instance().SetInt(kFramesEarnedKey, frames);
}

}  // namespace zestora
