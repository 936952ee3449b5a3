// Inputs that the fuzzers found fault with.
#include "foundation/data/Counts.h"
#include "foundation/data/DataController.h"
#include "platform/backend/GiftRecords.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveContainer.h"
#include "playtest/staging/Staging.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

using FuzzFindings = GameTest;

// Loads a save whose counts stand at the top of a 32-bit integer, adds more to them, and parses
// gifts of the same size. Balances stop at a fixed cap, while an oversized gift is rejected as it
// is read, before it can reach a balance.
TEST_F(FuzzFindings, CountsAtTheTopOfTheirRangeDoNotWrapAround) {
    WriteFileAtomically(DataPath("data.dat"), PackSaveContainer(R"({
        "gold": 2147483647, "ruby": 2147483647, "xp": 2147483647, "energy": 2147483647,
        "itemStates": [{"id": 101000, "quantity": 2147483647}],
        "levelStates": [{"chapterId": 1, "id": 1, "level": 2147483647}]})"));
    Staging::LoadSave(game);
    DataController& data = DataController::Instance();
    // The first round adds to the loaded balances, the second to balances already at the cap;
    // neither may wrap below zero.
    for (int gift = 0; gift < 2; ++gift) {
        data.SetGold(data.Gold() + kLargestCount);
        data.SetRuby(data.Ruby() + kLargestCount);
        data.SetExperience(data.Experience() + kLargestCount);
        data.AddItem(ItemType::Pudding, kLargestCount);
    }
    EXPECT_THAT((std::array{data.Gold(), data.Ruby(), data.Experience(), data.GetItemQuantity(ItemType::Pudding)}),
                testing::Each(kLargestCount));
    // One more energy on top of an overfull save ends at the maximum.
    data.IncreaseOneEnergy();
    EXPECT_EQ(data.Energy(), kMaxEnergy);
    // One more win stays at the highest state instead of turning negative.
    data.SetLevelState(1, 1, data.GetLevelState(1, 1) + 1);
    EXPECT_EQ(data.GetLevelState(1, 1), kMaxLevelState);
}

TEST_F(FuzzFindings, AGiftThatWouldOverflowABalanceIsRefused) {
    for (const char* gift : {R"({"GoldAmount": 2147483647})", R"({"RubyAmount": 2147483647})",
                             R"({"ItemId": [101000], "ItemAmount": [2147483647]})"}) {
        EXPECT_THROW(FromJson<GiftPack>(gift), RecordError) << gift;
    }
}

}  // namespace
}  // namespace zestora
