/*
 * Maps an item's kind and id to the matching machine or ingredient calls of the save, and derives
 * its phase from what it finds there. A delivery has no running timer: StartDelivery stores the
 * current time, and elapsed and remaining seconds are worked out from that stamp whenever they are
 * asked for. Halving and finishing only rewrite the stamp. Claim alone raises the level and ends
 * the upgrade.
 */
#include "menu/upgrades/UpgradeItem.h"

#include <algorithm>

#include "foundation/bus/MessageManager.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"
#include "stations/kitchen/UpgradePicture.h"

namespace zestora {
namespace {

constexpr int kMinutesPerRuby = 2;
constexpr int kAnyLevel = -1;
constexpr int kFirstUpgradeLevel = 4;  // of restaurant 1: upgrades are taught before it

DataController& Data() { return DataController::Instance(); }

int TimeStampOf(const UpgradeItem& item) {
    return item.IsMachine() ? Data().GetMachineTimeStamp(item.id) : Data().GetIngredientTimeStamp(item.id);
}

// Level, stamp and flag are written together, so a caller that changes one of them has to pass the
// present values of the others.
void SetStage(const UpgradeItem& item, int level, int timeStamp, bool isUpgrading) {
    if (item.IsMachine()) {
        Data().SetMachineStage(item.id, level, timeStamp, isUpgrading);
    } else {
        Data().SetIngredientStage(item.id, level, timeStamp, isUpgrading);
    }
}

// Only the presence of this key counts, not its value. Claim deletes it, so that the item's next
// delivery can be halved again.
std::string SpeedUpKey(const UpgradeItem& item) {
    return fmt::format("{}{}", item.IsMachine() ? "speed_up_machine" : "speed_up_ingredient", item.id);
}

}  // namespace

Phrase UpgradeItem::Name() const {
    const std::string configured = IsMachine() ? Data().GetMachineName(id) : Data().GetIngredientName(id);
    // In chapter 2 the configured name "Ice Cream" gives the key res2_IceCream. If the language
    // has no such key, the configured name itself is shown.
    std::string key = fmt::format("res{}_{}", Data().currentChapter, configured);
    std::erase(key, ' ');
    return Language::Has(key) ? Tr(key) : Phrase(configured);
}

Node& UpgradeItem::AddPicture(Node& parent, int level, Vec2 box) const {
    const std::string& scene = Data().CurrentRestaurant().sceneName;
    return IsMachine() ? AddMachinePicture(parent, scene, id, level, box)
                       : AddIngredientPicture(parent, scene, id, level, box);
}

int UpgradeItem::Level() const {
    // A stored level below 1 counts as 1.
    return std::max(1, IsMachine() ? Data().GetMachineLevel(id) : Data().GetIngredientLevel(id));
}

bool UpgradeItem::IsUnlocked() const {
    return IsMachine() ? Data().IsMachineUnlocked(id, kAnyLevel) : Data().IsIngredientUnlocked(id, kAnyLevel);
}

bool UpgradeItem::IsRecommended() const {
    return id == (IsMachine() ? Data().GetRecommendMachineUpgradeId() : Data().GetRecommendIngredientUpgradeId());
}

UpgradePhase UpgradeItem::Phase() const {
    // The last level is tested first, since it has nothing left to buy or deliver. A delivery with
    // exactly 0 seconds left already counts as delivered.
    if (Level() >= kMaxUpgradeLevel) return UpgradePhase::Maximum;
    if (!IsUpgrading()) return UpgradePhase::Offered;
    return RemainingSeconds() > 0 ? UpgradePhase::Delivering : UpgradePhase::Delivered;
}

int UpgradeItem::Price() const {
    return IsMachine() ? Data().GetMachineUpgradeCost(id) : Data().GetIngredientUpgradeCost(id);
}

int UpgradeItem::RewardExp() const {
    return IsMachine() ? Data().GetMachineUpgradeExp(id) : Data().GetIngredientRewardExp(id);
}

int UpgradeItem::DeliverySeconds() const {
    return IsMachine() ? Data().GetMachineDeliveredTime(id) : Data().GetIngredientDeliveredTime(id);
}

bool UpgradeItem::ShowsUpgradeArrow() const {
    // Gold equal to the price is enough. The last term also holds the arrow back until level 3 of
    // restaurant 1 has a state above 0.
    return IsUnlocked() && Phase() == UpgradePhase::Offered && Data().Gold() >= Price() &&
           Data().GetLevelState(1, kFirstUpgradeLevel - 1) > 0;
}

bool UpgradeItem::IsUpgrading() const {
    return Level() < kMaxUpgradeLevel &&
           (IsMachine() ? Data().IsMachineUpgrading(id) : Data().IsIngredientUpgrading(id));
}

int UpgradeItem::ElapsedSeconds() const { return SecondsSince(TimeStampOf(*this)); }

bool UpgradeItem::HasBeenSpedUp() const { return Preferences::Instance().HasKey(SpeedUpKey(*this)); }

void UpgradeItem::StartDelivery() const {
    SetStage(*this, Level(), static_cast<int>(UtcStamp()), true);
    Data().SaveData(true);
}

void UpgradeItem::HalveDelivery() const {
    // Once the item has arrived there is nothing left to halve. Whether it was halved before is
    // for the caller to check, through HasBeenSpedUp.
    if (Phase() != UpgradePhase::Delivering) return;
    Preferences::Instance().SetInt(SpeedUpKey(*this), 1);
    // Moving the start back shortens the wait. With 101 seconds left, the stamp goes back by 101 /
    // 2 = 50, and 51 remain.
    SetStage(*this, Level(), TimeStampOf(*this) - RemainingSeconds() / 2, true);
}

void UpgradeItem::FinishDelivery() const {
    // The flag stays set, because Claim refuses an item that is not upgrading. This does not save
    // by itself.
    if (IsUpgrading()) SetStage(*this, Level(), 0, true);
}

bool UpgradeItem::Claim() const {
    if (!IsUpgrading()) return false;
    // Price and experience belong to the next upgrade, so they must be read before the level
    // rises. Afterwards they would be those of the level beyond.
    const int price = Price();
    const int experience = RewardExp();
    // The level rises before the experience is set, which saves: no save holds the one without the other.
    SetStage(*this, Level() + 1, 0, false);
    Preferences::Instance().DeleteKey(SpeedUpKey(*this));
    Data().SetExperience(Data().Experience() + experience);

    const auto type = IsMachine() ? ZestoraMessageType::OnUpgradeMachine : ZestoraMessageType::OnUpgradeIngredient;
    // Level() is read again here, so the message carries the new level together with the price of
    // the upgrade that led to it.
    MessageManager::Instance().SendMessage({type, {Level(), price}});
    Data().SaveData(true);
    return true;
}

std::vector<UpgradeItem> UpgradeItems(UpgradeKind kind) {
    const RestaurantData& restaurant = Data().CurrentRestaurant();
    std::vector<UpgradeItem> items;
    if (kind == UpgradeKind::Machine) {
        for (const MachineData& machine : restaurant.machines) items.push_back({kind, machine.id});
    } else {
        for (const IngredientData& ingredient : restaurant.ingredients) items.push_back({kind, ingredient.id});
    }
    return items;
}

// Ten minutes cost 10 / 2 + 1 = 6 rubies. The added one keeps the last moments of a delivery from
// being free.
int FinishPrice(int remainingSeconds) { return GetMinutes(static_cast<float>(remainingSeconds)) / kMinutesPerRuby + 1; }

// Whole division with a floor of one: 200 missing gold cost 10 rubies, 39 cost 1, and 15 cost 1
// instead of 0.
int ShortfallInRubies(int price, int gold) { return std::max(1, (price - gold) / kGoldPerRuby); }

// Applies only in restaurant 1 with level 4 up next, while the tool is still at level 1 and the
// gold exceeds its price.
bool IsFirstToolUpgradeDue(int machineId) {
    const UpgradeItem tool{UpgradeKind::Machine, machineId};
    return Data().currentChapter == 1 && Data().GetNextLevel(1) == kFirstUpgradeLevel && tool.Level() < 2 &&
           tool.Price() < Data().Gold();
}

}  // namespace zestora
