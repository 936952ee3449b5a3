/*
 * Turns the text cells of the gold-pass tables into numbers and rewards. Fields ties each member
 * to its column, Validate bounds a reward's amount, and Entry finds the reward's kind by its
 * position in one array.
 */
#include "liveops/goldpass/GoldPassTables.h"

#include <array>

#include "foundation/config/TextParts.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr int kMinutesPerEnergyUnit = 15;
constexpr int kLargestAmount = 1000000;

// By reward key.
constexpr std::array kRewardKinds{
    kAvatarFrameId,
    kGoldId,
    ItemId(ItemType::Add_Seconds),
    ItemId(ItemType::Add_Customers),
    ItemId(ItemType::Second_Chance),
    ItemId(ItemType::Instant_Cook),
    ItemId(ItemType::Double_Coin),
    ItemId(ItemType::AutoServe),
    ItemId(ItemType::Anti_OverCook),
    ItemId(ItemType::Pudding),
    kUnlimitedEnergyId,
    ItemId(ItemType::IceCream),
};

}  // namespace

int KeyValue::GetKeyToInt() const { return ParseInt(Key).value_or(-1); }
int KeyValue::GetValueToInt() const { return ParseInt(Value).value_or(-1); }

// Key is an index into kRewardKinds, so the order of that array is part of the table's format.
// Unlimited energy is counted in quarter hours: a Value of 4 becomes 60.
std::optional<RewardEntry> KeyValue::Entry() const {
    const int kind = GetKeyToInt();
    if (kind < 0 || kind >= std::ssize(kRewardKinds)) return std::nullopt;
    const int id = kRewardKinds[kind];
    return RewardEntry(id, GetValueToInt() * (id == kUnlimitedEnergyId ? kMinutesPerEnergyUnit : 1));
}

void KeyValue::Fields(RecordIo& io) {
    io("Key", Key);
    io("Value", Value);
}

void KeyValue::Validate() const {
    const int amount = GetValueToInt();
    // A row without a Key passes whatever its Value. Otherwise text that is no number arrives as
    // -1 and fails the lower bound.
    Require(IsEmpty() || (amount >= 0 && amount <= kLargestAmount), "Value is not an amount");
}

void BattlePassLevelData::Fields(RecordIo& io) {
    io("BPLevel", BPLevel);
    io("BPExp", BPExp);
}

void BattlePassElementData::Fields(RecordIo& io) {
    io("BPLevel", BPLevel);
    io("VIP", VIP);
    io("Free", Free);
}

}  // namespace zestora
