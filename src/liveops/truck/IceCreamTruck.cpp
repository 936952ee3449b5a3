/*
 * Works out the truck's level, stock, wait and prices from the save, and writes each change back
 * there. The wait is a pair of values, the seconds left and the stamp they were last counted from,
 * and CountDown moves both on together.
 */
#include "liveops/truck/IceCreamTruck.h"

#include <algorithm>

#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"

namespace zestora::IceCreamTruck {
namespace {

constexpr int kSecondsPerRuby = 144;
constexpr int kTopLevel = kMilestones.size() - 1;
constexpr int kSkins = 5;

DataController& Data() { return DataController::Instance(); }

void PayAndSave(int rubies, const std::string& spentOn) {
    Data().SetRuby(Data().Ruby() - rubies);
    Data().SaveData(true);
    FirebaseServiceController::Instance().TrackingSpendRuby(spentOn, rubies);
}

}  // namespace

bool IsUnlocked() { return Data().IsItemUnlocked(ItemType::IceCream); }

// The saved level is forced into the table's range, since it is used as an index.
int Level() { return std::clamp(Data().IceCreamLevel(), 0, kTopLevel); }

const Milestone& Current() { return kMilestones[Level()]; }

const Milestone* Next() { return Level() < kTopLevel ? &kMilestones[Level() + 1] : nullptr; }

// Levels 0 to 4 give skins 1 to 5, and higher levels keep 5.
std::string Skin() { return std::to_string(std::min(Level() + 1, kSkins)); }

int Stock() { return Data().GetItemQuantity(ItemType::IceCream); }

int SecondsLeft() { return Data().IceCreamDuration(); }

State CurrentState() {
    if (SecondsLeft() > 0) return State::Waiting;
    return Stock() < Current().storage ? State::Ready : State::Full;
}

// A stock above the storage gives 0, not a negative amount.
int ClaimAmount() { return std::clamp(Current().storage - Stock(), 0, Current().batch); }

// Started blocks are charged in full: 143 seconds cost 1 ruby, 144 cost 2 and 14400 cost 101.
int FinishPrice() { return SecondsLeft() / kSecondsPerRuby + 1; }

void CountDown() {
    const int elapsed = SecondsSince(Data().IceCreamTimeStamp());
    Data().SetIceCreamDuration(SecondsLeft() - elapsed);
    // Without a new stamp the same seconds would be taken off again at the next step.
    if (SecondsLeft() > 0) Data().SetIceCreamTimeStamp(UtcStamp());
}

int Claim() {
    // Read before the items are added, as they use up the free room.
    const int given = ClaimAmount();
    Data().AddItem(ItemType::IceCream, given);
    Data().SetIceCreamDuration(Current().waitSeconds);
    Data().SetIceCreamTimeStamp(UtcStamp());
    Data().SaveData(true);
    return given;
}

void FinishNow() {
    // Read before the wait is cleared, or the price would always be 1.
    const int price = FinishPrice();
    Data().SetIceCreamDuration(0);
    PayAndSave(price, "claim.now.icecream");
}

// The stamp stays, so the time that a finished batch has stood waiting counts towards the new wait.
void Upgrade() {
    if (!Next()) return;
    Data().SetIceCreamLevel(Level() + 1);
    // Current is the new level from here on: going from 0 to 1 sets 13500 seconds and costs 150.
    Data().SetIceCreamDuration(Current().waitSeconds);
    PayAndSave(Current().upgradeCost, "upgrade.icecream");
}

}  // namespace zestora::IceCreamTruck
