// DataController: currencies, energy and items.
#include <algorithm>
#include <limits>

#include "engine/scene/Find.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/data/Counts.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/ports/AchievementBook.h"

namespace zestora {
namespace {

constexpr int kCheatRubies = 200;
constexpr int kCheatGold = 500;

}  // namespace

// The value is bounded before the difference is taken, and the message is built before the old
// amount is overwritten: going from 100 to 150 reports 50. The achievements receive the new total
// instead.
void DataController::SetGold(int value) {
    value = BoundedCount(value);
    SendMessage({ZestoraMessageType::OnCoinChange, {value - gameData.gold}});
    gameData.gold = value;
    if (auto* achievements = Find<AchievementBook>()) achievements->OnEarnCoin(value);
    onDataChange.Emit();
}

void DataController::SetRuby(int value) {
    gameData.ruby = BoundedCount(value);
    onDataChange.Emit();
}

void DataController::SetExperience(int value) {
    gameData.xp = BoundedCount(value);
    onDataChange.Emit();
    SaveData(false);
}

void DataController::CheatRuby() {
    SetRuby(Ruby() + kCheatRubies);
    SaveData(true);
}

void DataController::RemoveRuby() {
    // Stops at zero, so 150 rubies become 0.
    SetRuby(std::max(0, Ruby() - kCheatRubies));
    SaveData(true);
}

void DataController::CheatGold() {
    SetGold(Gold() + kCheatGold);
    SaveData(true);
}

void DataController::RemoveGold() {
    SetGold(Gold() - kCheatGold);
    // The bound allows negative amounts, hence this second step. From 300 gold the messages report
    // -500 and then 200, which add up to the real loss of 300.
    if (Gold() < 0) SetGold(0);
    SaveData(true);
}

void DataController::SetEnergy(int value) {
    // The stamp restarts when energy rises or the first unit is spent from full. Spending further
    // units leaves it alone, so a wait already running is not prolonged. This must be decided
    // before the old energy is overwritten.
    const bool leavesFull = gameData.energy == kMaxEnergy && value == kMaxEnergy - 1;
    if (value > gameData.energy || leavesFull) gameData.energyTimeStamp = UtcStamp();
    gameData.energy = std::clamp(value, 0, kMaxEnergy);
    SaveData(false);
}

// Unlike SetEnergy, this neither touches the stamp nor saves.
void DataController::IncreaseOneEnergy() { gameData.energy = std::clamp(gameData.energy + 1, 0, kMaxEnergy); }

void DataController::SetUnlimitedEnergyDuration(int seconds) { gameData.unlimitedEnergyTime = std::max(0, seconds); }

void DataController::AddUnlimitedEnergy(int minutes) {
    // Only the menu clears a period that has run out; counting on from its old start would swallow the new minutes.
    if (!IsUnlimitedEnergy()) {
        gameData.unlimitedEnergyTime = 0;
        gameData.unlimitedEnergyTimeStamp = UtcStamp();
    }
    // Added up in 64 bits, since a large number of minutes would overflow an int once turned into
    // seconds; the result is then cut to the int range.
    const std::int64_t seconds = gameData.unlimitedEnergyTime + std::int64_t{minutes} * kSecondsPerMinute;
    gameData.unlimitedEnergyTime =
        static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

bool DataController::IsUnlimitedEnergy() const {
    // A period of 600 seconds still holds after 599 and has ended at 600.
    return gameData.unlimitedEnergyTime > SecondsSince(gameData.unlimitedEnergyTimeStamp);
}

void DataController::UseItem(ItemType item, int amount) {
    gameData.UseItem(item, amount);
    SendMessage({ZestoraMessageType::OnUseItem, {item}});
}

std::vector<ItemType> DataController::GetAllItemIds() const {
    std::vector<ItemType> ids;
    for (const ItemData& item : itemsData.items) {
        // An id listed twice is returned once, at its first position.
        if (std::ranges::find(ids, item.id) == ids.end()) ids.push_back(item.id);
    }
    return ids;
}

}  // namespace zestora
