/*
 * Answers balance questions for one restaurant by combining its tables with the upgrade levels in
 * the save. Queries by id find the machine or ingredient, which asks DataController for its level
 * and turns that into a table index. The recommendations walk the upgrade path and compare each
 * step with the same levels. ReadRestaurant loads the record, and checks a remote copy against the
 * packaged one before accepting it.
 */
#include "foundation/config/RestaurantData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/config/ConfigDocument.h"
#include "foundation/config/TextParts.h"
#include "foundation/data/DataController.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

// The price shown at the last level, for which the tables need no entry. Without it, Entry would
// clamp index 3 of a three-entry table to 2 and offer the price of the previous upgrade again.
constexpr int kMaxedMachinePrice = 10'000'000;
constexpr int kMaxedIngredientPrice = 1'000'000;
// An upper bound for the last id in levelProgressLock, which serves as the level count.
constexpr int kMaxLevelCount = 1000;

// An index outside the table gives its nearest entry, so a strange level in a save cannot read out of bounds.
template <class T>
T Entry(const std::vector<T>& table, int index) {
    // An empty table has no nearest entry and gives zero. With three entries, index 7 reads entry
    // 2 and index -1 reads entry 0.
    if (table.empty()) return {};
    return table[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(table.size()) - 1))];
}

// For tables where entry L - 1 belongs to level L. Level 0 is treated like level 1, and anything
// above 3 like level 3.
template <class T>
T AtLevel(const std::vector<T>& table, int level) {
    return Entry(table, std::clamp(level, 1, kMaxUpgradeLevel) - 1);
}

// The value one level up. Since level L is at L - 1, the next level is at index L itself. The cap
// at 2 makes level 3 return its own value, so there is no apparent gain after the last upgrade.
template <class T>
T AfterUpgrade(const std::vector<T>& table, int level) {
    return Entry(table, std::min(level, kMaxUpgradeLevel - 1));
}

// At least three entries, none of them negative; zero is allowed.
template <class T>
bool CoversEveryLevel(const std::vector<T>& table) {
    return std::ssize(table) >= kMaxUpgradeLevel && std::ranges::none_of(table, [](T value) { return value < 0; });
}

// With duplicate ids the first entry wins. The pointer leads into the vector, so it lasts only as
// long as that vector is unchanged.
template <class T>
const T* FindById(const std::vector<T>& entries, int id) {
    const auto entry = std::ranges::find(entries, id, &T::id);
    return entry == entries.end() ? nullptr : &*entry;
}

template <class T>
const T& EntryOrEmpty(const std::vector<T>& entries, int id, const char* kind, int restaurantId) {
    // Static, because the caller receives a reference that must outlive this call. There is one
    // empty record for each entry type.
    static const T kEmpty;
    if (const T* entry = FindById(entries, id)) return *entry;
    Log::Error("Restaurant {} has no {} {}", restaurantId, kind, id);
    return kEmpty;
}

enum class Steps { All, Machines, Ingredients };

// With the path "101_2-201_1-101_3", machine 101 at level 2 and ingredient 201 at level 0,
// Steps::All passes the first step and returns 201. Steps::Machines leaves out 201 and returns
// 101, because level 3 is still ahead.
int FirstOpenStep(const RestaurantData& restaurant, Steps wanted) {
    const DataController& data = DataController::Instance();
    for (const std::string_view text : SplitText(restaurant.shopUpgradeProgress, '-')) {
        const auto step = ParseIntPair(text);
        // A step that does not parse is passed over. This can occur in an event restaurant, whose
        // path is not validated.
        if (!step) continue;
        const auto [id, targetLevel] = *step;
        const bool isMachine = restaurant.IsMachineId(id);
        // The comparison names the kind to leave out: a machine step is dropped when ingredients
        // are wanted, and the reverse. Steps::All equals neither, so it keeps both.
        if (wanted == (isMachine ? Steps::Ingredients : Steps::Machines)) continue;
        if ((isMachine ? data.GetMachineLevel(id) : data.GetIngredientLevel(id)) < targetLevel) return id;
    }
    return RestaurantData::kNoUpgrade;
}

// Event restaurants have no upgrades and may leave all of this out.
void ValidateUpgrades(const RestaurantData& restaurant) {
    const auto isPriced = [](const auto& entry) {
        return CoversEveryLevel(entry.upgradePrices) && CoversEveryLevel(entry.rewardExps);
    };
    Require(std::ranges::all_of(restaurant.machines, isPriced) && std::ranges::all_of(restaurant.ingredients, isPriced),
            "upgradePrices and rewardExps need an entry for each level");
    Require(CoversEveryLevel(restaurant.machineDeliveredTime) && CoversEveryLevel(restaurant.ingredientDeliveredTime),
            "machineDeliveredTime and ingredientDeliveredTime need an entry for each level");
    // A restaurant may do without a path; the recommendations then come out as kNoUpgrade.
    if (restaurant.shopUpgradeProgress.empty()) return;
    for (const std::string_view text : SplitText(restaurant.shopUpgradeProgress, '-')) {
        const auto step = ParseIntPair(text);
        // An id counts if either list has it. FirstOpenStep treats every id that is not a machine
        // as an ingredient, so an unknown one would be looked up as an ingredient's level.
        Require(step && (restaurant.GetMachine(step->first) || restaurant.GetIngredient(step->first)),
                "shopUpgradeProgress has a step that is not \"<machine or ingredient id>_<level>\"");
    }
}

}  // namespace

int MachineData::MachineLevel() const { return DataController::Instance().GetMachineLevel(id); }
int MachineData::MachineCount() const { return AtLevel(machineCounts, MachineLevel()); }
// With counts 1, 2, 3, a machine at level 2 has 2 now and 3 next; at level 3 both queries give 3.
int MachineData::NextLevelMachineCount() const { return AfterUpgrade(machineCounts, MachineLevel()); }
float MachineData::WorkTime() const { return AtLevel(workTimes, MachineLevel()); }
float MachineData::NextLevelWorkTime() const { return AfterUpgrade(workTimes, MachineLevel()); }
// Indexed like upgradePrices, by the level the upgrade starts from. At level 3 a three-entry table
// repeats its last reward.
int MachineData::RewardExp() const { return Entry(rewardExps, MachineLevel()); }

int MachineData::UpgradePrice() const {
    return MachineLevel() >= kMaxUpgradeLevel ? kMaxedMachinePrice : Entry(upgradePrices, MachineLevel());
}

void MachineData::Fields(RecordIo& io) {
    io("id", id);
    io("machineName", machineName);
    io("level", level);
    io("unlock", unlock);
    io("machineCounts", machineCounts);
    io("workTimes", workTimes);
    io("upgradePrices", upgradePrices);
    io("rewardExps", rewardExps);
}

void MachineData::Validate() const {
    Require(level >= 1 && level <= kMaxUpgradeLevel, "level must be 1 to 3");
    // Prices and rewards are not checked here, because a machine does not know whether its
    // restaurant is an event one. RestaurantData::Validate decides that.
    Require(CoversEveryLevel(machineCounts), "machineCounts needs an entry for each level");
    Require(CoversEveryLevel(workTimes), "workTimes needs an entry for each level");
}

int IngredientData::IngredientLevel() const { return DataController::Instance().GetIngredientLevel(id); }
int IngredientData::Gold() const { return AtLevel(golds, IngredientLevel()); }
int IngredientData::GetUpgradedGoldValue() const { return AfterUpgrade(golds, IngredientLevel()); }
int IngredientData::RewardExp() const { return Entry(rewardExps, IngredientLevel()); }

int IngredientData::UpgradePrice() const {
    return IngredientLevel() >= kMaxUpgradeLevel ? kMaxedIngredientPrice : Entry(upgradePrices, IngredientLevel());
}

void IngredientData::Fields(RecordIo& io) {
    io("id", id);
    io("ingredientName", ingredientName);
    io("level", level);
    io("unlock", unlock);
    io("golds", golds);
    io("upgradePrices", upgradePrices);
    io("rewardExps", rewardExps);
}

void IngredientData::Validate() const {
    // The member's default of 0 fails this test, so the document has to supply a level.
    Require(level >= 1 && level <= kMaxUpgradeLevel, "level must be 1 to 3");
    Require(CoversEveryLevel(golds), "golds needs an entry for each level");
}

const MachineData* RestaurantData::GetMachine(int machineId) const { return FindById(machines, machineId); }

const IngredientData* RestaurantData::GetIngredient(int ingredientId) const {
    return FindById(ingredients, ingredientId);
}

const MachineData& RestaurantData::Machine(int machineId) const {
    return EntryOrEmpty(machines, machineId, "machine", id);
}

const IngredientData& RestaurantData::Ingredient(int ingredientId) const {
    return EntryOrEmpty(ingredients, ingredientId, "ingredient", id);
}

int RestaurantData::GetMachineDeliveredTime(int machineId) const {
    // The index is the machine's present level, so at level 1 it reads entry 1, the delivery time
    // of the upgrade to level 2.
    return Entry(machineDeliveredTime, Machine(machineId).MachineLevel());
}

int RestaurantData::GetIngredientDeliveredTime(int ingredientId) const {
    return Entry(ingredientDeliveredTime, Ingredient(ingredientId).IngredientLevel());
}

int RestaurantData::GetRecommendUpgradeId() const { return FirstOpenStep(*this, Steps::All); }
int RestaurantData::GetRecommendIngredientUpgradeId() const { return FirstOpenStep(*this, Steps::Ingredients); }
int RestaurantData::GetRecommendMachineUpgradeId() const { return FirstOpenStep(*this, Steps::Machines); }

void RestaurantData::Fields(RecordIo& io) {
    io("id", id);
    io("restaurantName", restaurantName);
    io("sceneName", sceneName);
    io("keyRequired", keyRequired);
    io("shopUpgradeProgress", shopUpgradeProgress);
    io("levelProgressLock", levelProgressLock);
    io("ingredientDeliveredTime", ingredientDeliveredTime);
    io("machineDeliveredTime", machineDeliveredTime);
    io("ingredients", ingredients);
    io("machines", machines);
}

void RestaurantData::Validate() const {
    Require(id >= 1, "id is missing");
    Require(!machines.empty() && !ingredients.empty(), "machines and ingredients must not be empty");
    // The test for an empty list must come first, since front() needs an element. An ascending
    // list that starts at 1 or more has only valid ids and its largest at the end, which is what
    // LevelCount returns: {5, 12, 20} means 20 levels.
    Require(!levelProgressLock.empty() && levelProgressLock.front() >= 1 && LevelCount() <= kMaxLevelCount &&
                std::ranges::is_sorted(levelProgressLock),
            "levelProgressLock must be ascending level ids");
    // The id decides whether upgrade data is required, so the event restaurants can leave it out.
    if (!IsEventChapter(id)) ValidateUpgrades(*this);
}

std::optional<RestaurantData> ReadRestaurant(const ConfigDocument& document, int id) {
    const auto checkId = [id](const RestaurantData& restaurant) { Require(restaurant.id == id, "id is not its own"); };
    // The packaged copy is read even when a remote one exists, because it is the measure for the
    // remote one.
    const auto packaged = ConfigDocument::Packaged(document.resource).Read<RestaurantData>(checkId);
    // If the packaged copy fails, the result is empty even when there is remote text, as nothing
    // is left to compare it with. Without remote text, the packaged copy is already the answer.
    if (!packaged || document.remoteText.empty()) return packaged;
    return document.Read<RestaurantData>([&](const RestaurantData& remote) {
        checkId(remote);
        Require(remote.sceneName == packaged->sceneName, "sceneName is not its own");
        // A remote copy may shorten the restaurant but not extend it: against 40 packaged levels,
        // 30 passes and 41 fails.
        Require(remote.LevelCount() <= packaged->LevelCount(), "levelProgressLock names levels that do not exist");
        // The check runs one way only. Each packaged machine and ingredient must be present in the
        // remote copy, which may list others besides.
        for (const MachineData& machine : packaged->machines)
            Require(remote.GetMachine(machine.id), "a machine is missing");
        for (const IngredientData& ingredient : packaged->ingredients) {
            Require(remote.GetIngredient(ingredient.id), "an ingredient is missing");
        }
    });
}

}  // namespace zestora
