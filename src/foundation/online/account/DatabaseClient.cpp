/*
 * Decides between a cloud copy and the device's save. Each save is reduced to seven totals, which
 * are compared pair by pair. CompareData names the outcome, and Choose turns it into a decision,
 * looking at owner and save time only when the device is nowhere behind. The comparisons
 * dereference GameData, so a copy has to hold a save before it is weighed.
 */
#include "foundation/online/account/DatabaseClient.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/storage/Record.h"

namespace zestora {
namespace {

using Measures = std::array<std::int64_t, 7>;

template <class State>
std::int64_t Total(const std::vector<State>& states, int State::*field) {
    // The sum is 64 bits wide, so that many int values can be added without overflowing an int.
    std::int64_t total = 0;
    for (const State& state : states) total += state.*field;
    return total;
}

std::int64_t GetTotalItem(const GameData& save) { return Total(save.itemStates, &ItemState::quantity); }
std::int64_t GetTotalStars(const GameData& save) { return Total(save.levelStates, &LevelState::level); }
std::int64_t GetTotalIngredientLevels(const GameData& save) {
    return Total(save.ingredientStates, &IngredientState::level);
}
std::int64_t GetTotalMachineLevels(const GameData& save) { return Total(save.machineStates, &MachineState::level); }

Measures MeasuresOf(const GameData& save) {
    return {save.xp,
            save.gold,
            save.ruby,
            GetTotalItem(save),
            GetTotalStars(save),
            GetTotalIngredientLevels(save),
            GetTotalMachineLevels(save)};
}

// Every measure has to be at least the other's. With 500 gold and 3 rubies against 400 and 5, all
// else equal, neither save passes against the other, which makes the outcome EachAhead.
bool IsNowhereBehind(const GameData& save, const GameData& other) {
    return std::ranges::equal(MeasuresOf(save), MeasuresOf(other), std::greater_equal<>());
}

}  // namespace

Progress DatabaseClient::CompareData(const zestora::GameData& device) const {
    // Level saves pass in both directions. Testing the device first puts them here, so CloudAhead
    // means that the cloud leads in at least one measure.
    if (IsNowhereBehind(device, *GameData)) return Progress::DeviceAheadOrLevel;
    return IsNowhereBehind(*GameData, device) ? Progress::CloudAhead : Progress::EachAhead;
}

MergeChoice DatabaseClient::Choose(const zestora::GameData& device) const {
    const Progress progress = CompareData(device);
    if (progress == Progress::CloudAhead) return MergeChoice::TakeCloud;
    if (progress == Progress::EachAhead) return MergeChoice::AskPlayer;
    // The same player's later copy may well hold less: they have spent something since, or started over.
    const bool isCloudNewer = ClientID == device.userID && DateTime >= device.SaveTime;
    // Equal times favour the cloud: with the same user id, 100 against 100 takes the cloud copy. A
    // copy under another id leaves the device's save in place, however new it is.
    return isCloudNewer ? MergeChoice::TakeCloud : MergeChoice::KeepDevice;
}

void DatabaseClient::Fields(RecordIo& io) {
    io("ClientID", ClientID);
    io("DateTime", DateTime);
    io("GameData", GameData);
}

void DatabaseClient::Validate() const { Require(GameData && !GameData->levelStates.empty(), "it holds no save"); }

}  // namespace zestora
