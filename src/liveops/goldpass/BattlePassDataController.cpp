/*
 * Holds the pass tables, turns stars into levels and keeps track of claims. The tables come from
 * FirebaseServiceController; level, zone, purchases and claims sit in DataController, and the star
 * count in Preferences. AddStar stores a star and lets LevelGoldPass convert a full count, which
 * then emits onLevelGained. For a claim, callers ask CanClaim and then call AddClaimBPE, which
 * records it, shows the reward and saves.
 */
#include "liveops/goldpass/BattlePassDataController.h"

#include <algorithm>
#include <array>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "liveops/profile/AvtSelectController.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

// Later zones use the last pass again.
constexpr std::array kProducts{"com.pellix.zestora.goldpass1", "com.pellix.zestora.goldpass2"};
constexpr int kLevelsPerBand = 10;
constexpr std::array kStarsByBand{3, 5, 7, 9};

DataController& Data() { return DataController::Instance(); }

// The clamp maps zones 0, 1 and 2 to indexes 0, 1 and 1, so the third zone shares the second
// product and the second pair of tables.
int PassIndex() { return std::clamp<int>(Data().GoldPassZone(), 0, kProducts.size() - 1); }

void SpawnGPReward(const KeyValue& prize) {
    const std::optional<RewardEntry> entry = prize.Entry();
    if (!entry) return;
    ShowReward(Reward().Add(*entry));
    auto* profile = Find<AvtSelectController>();
    if (profile && entry->itemId == kAvatarFrameId) profile->CheckNoti(true);
}

}  // namespace

void BattlePassDataController::LoadDataDefault() {
    const int number = PassIndex() + 1;
    // Moving from zone 1 to zone 2 keeps number 2 and reads nothing new. An empty table counts as
    // not loaded, so a failed read is tried again on the next call.
    if (number == loadedTables && !levels.empty() && !rows.empty()) return;
    const auto& config = FirebaseServiceController::Instance();
    levels = config.GetBattlePassLevelsData(number).Read<decltype(levels)>().value_or(decltype(levels)());
    rows = config.GetBattlePassElementsData(number).Read<decltype(rows)>().value_or(decltype(rows)());
    loadedTables = number;
}

const BattlePassLevelData* BattlePassDataController::GetBattlePassLevelData(int level) const {
    const auto row = std::ranges::find(levels, level, &BattlePassLevelData::BPLevel);
    return row == levels.end() ? nullptr : &*row;
}

bool BattlePassDataController::AddStar() {
    if (!GoldPassGate::IsOpenGoldPass()) return false;
    Preferences::Instance().SetInt(GoldPassGate::kStarsKey, Stars() + 1);
    LevelGoldPass();
    return true;
}

int BattlePassDataController::Stars() const { return Preferences::Instance().GetInt(GoldPassGate::kStarsKey); }

int BattlePassDataController::StarsNeeded() const {
    // Levels 1 to 10 need 3 stars, 11 to 20 need 5, and so on: level 11 gives (11 - 1) / 10 = 1.
    // The clamp treats level 0 as 1 and keeps the index within the four bands.
    return kStarsByBand[(std::clamp(Data().LevelGoldPass(), 1, MAX_BPLEVEL) - 1) / kLevelsPerBand];
}

int BattlePassDataController::LevelGoldPass() {
    const int before = std::min(Data().LevelGoldPass(), MAX_BPLEVEL);
    // The stars stay on the device when a cloud copy brings another level, so there may be more than are needed.
    const bool isFull = Stars() >= StarsNeeded();
    const int level = std::min(before + (isFull ? 1 : 0), MAX_BPLEVEL);
    Data().SetLevelGoldPass(level);
    // A surplus is dropped, not carried over: 5 stars where 3 are needed give one level and leave
    // 0. At level 40 a full count is also cleared, but the level stays and no signal follows.
    if (isFull) {
        Preferences::Instance().SetInt(GoldPassGate::kStarsKey, 0);
        Data().SaveData(false);
    }
    // Emitted after the level and the stars are stored, so listeners read the new state.
    if (level > before) onLevelGained.Emit();
    return level;
}

std::string BattlePassDataController::ProductId() const { return kProducts[PassIndex()]; }

bool BattlePassDataController::IsBought() const { return Data().GPPurchaseZone(Data().GoldPassZone()); }

void BattlePassDataController::GrantProduct(const std::string& productId) {
    const auto product = std::ranges::find(kProducts, productId);
    if (product == kProducts.end()) return;
    // Zones 1 and 2 share a product, so its index alone cannot tell them apart. In zone 2 the
    // second product marks zone 2; bought in zone 0, it falls back to its index and marks zone 1.
    Data().AddGoldPassPurchase(productId == ProductId() ? Data().GoldPassZone() : product - kProducts.begin());
}

bool BattlePassDataController::IsClaimedBPE(int level, BPType type) const {
    const auto& claims = Data().GetBattlePassData().ClaimedDatas;
    const auto claim = std::ranges::find(claims, level, &BattlePassClaimedData::BPLevel);
    return claim != claims.end() && (type == BPType::VIP ? claim->IsClaimedVIP : claim->IsClaimedFree);
}

bool BattlePassDataController::CanClaim(const BattlePassElementData& row, BPType type) const {
    return !row.On(type).IsEmpty() && row.BPLevel <= Data().LevelGoldPass() && (type == BPType::Free || IsBought()) &&
           !IsClaimedBPE(row.BPLevel, type);
}

bool BattlePassDataController::CanClaimEither(const BattlePassElementData& row) const {
    return CanClaim(row, BPType::Free) || CanClaim(row, BPType::VIP);
}

bool BattlePassDataController::CheckCanClaimBPE() const {
    return std::ranges::any_of(rows, [this](const BattlePassElementData& row) { return CanClaimEither(row); });
}

void BattlePassDataController::AddClaimBPE(const BattlePassElementData& row, BPType type) {
    auto& claims = Data().GetBattlePassData().ClaimedDatas;
    auto claim = std::ranges::find(claims, row.BPLevel, &BattlePassClaimedData::BPLevel);
    // One entry per level serves both tracks. `insert` gives back the position of the new entry,
    // so the next line marks the right one whether it was found or added.
    if (claim == claims.end()) claim = claims.insert(claim, {.BPLevel = row.BPLevel});
    (type == BPType::VIP ? claim->IsClaimedVIP : claim->IsClaimedFree) = true;
    SpawnGPReward(row.On(type));
    SaveData();
}

void BattlePassDataController::SaveData() {
    // The copy's content is never used, but a file must have been read before it may be replaced.
    if (!copy.IsLoaded()) copy.Load<BattlePassData>();
    copy.Stage(Data().GetBattlePassData());
    Data().SaveData(true);
}

}  // namespace zestora
