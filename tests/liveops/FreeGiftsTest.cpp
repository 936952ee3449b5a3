/*
 * Earns free gifts by watching videos and checks what a day's quota, a restart or a change of
 * player class does to them. Watch plays the videos from the open panel and the test then claims
 * the gift, while FreeGiftDay gives the stored state behind the panel. Gifts are numbered from 1
 * on the buttons and from 0 in the list, so gift 2 is Gifts().at(1).
 */
#include "foundation/data/PlayerClassifyController.h"
#include "liveops/freegifts/FreeGiftDay.h"
#include "platform/storage/Files.h"
#include "tests/liveops/RewardsFixture.h"

namespace zestora {
namespace {

// The second gift of this player's list: 4 rubies for three videos, twice a day.
struct FreeGifts : RewardsFixture {
    void Watch(int gift, int videos) {
        for (int i = 0; i < videos; ++i) Tap({fmt::format("WatchGift{}", gift)});
        // Close is back within reach only when the last video is over, which makes it the sign
        // that the panel can be used again.
        ASSERT_TRUE(game.Until("Close"));
        game.Wait(0.5);
    }
};

TEST_F(FreeGifts, VideosEarnAGiftUpToItsDailyQuota) {
    OpenMenu();
    const int rubies = Data().Ruby();
    Tap({"FreeGifts", "WatchGift2", "CloseAd"});
    EXPECT_EQ(FreeGiftDay().Gifts().at(1).tmpProgress, 0) << "a video closed early";
    Watch(2, 3);

    // The videos are watched but the gift is not claimed, so both the progress and the dot have to
    // outlive the restart.
    RestartIntoMenu(kSecondsPerHour);
    EXPECT_TRUE(HasDot("FreeGifts"));
    Tap({"FreeGifts", "ClaimGift2", "Claim"});
    EXPECT_TRUE(game.Shows("1/2"));
    Watch(2, 3);
    Tap({"ClaimGift2", "Claim"});
    // Two claims of 4 rubies make 8 and use up the day's quota, after which neither button may
    // answer.
    EXPECT_EQ(Data().Ruby(), rubies + 8);
    EXPECT_FALSE(game.CanTap("WatchGift2") || game.CanTap("ClaimGift2"));
    Tap({"Close"});
    EXPECT_FALSE(HasDot("FreeGifts"));

    // A clock set back counts as another day just like one that moves on: the progress starts
    // again at 0/3.
    for (const int days : {1, -2}) {
        RestartIntoMenu(days * kSecondsPerDay);
        Tap({"FreeGifts"});
        EXPECT_TRUE(game.Shows("0/3"));
        Watch(2, 1);
        EXPECT_TRUE(game.Shows("1/3"));
    }
}

TEST_F(FreeGifts, TheRandomBoosterIsAnUnlockedOne) {
    OpenMenu();
    // A locked booster is multiplied by zero. If the gift were one of those, the sum would not
    // grow and the test would fail.
    const auto owned = [] {
        int count = 0;
        for (const ItemType item : Data().GetAllItemIds())
            count += Data().IsItemUnlocked(item) * Data().GetItemQuantity(item);
        return count;
    };
    const int before = owned();
    Tap({"FreeGifts"});
    Watch(3, 2);
    Tap({"ClaimGift3", "Claim"});
    EXPECT_EQ(owned(), before + 1);
}

TEST_F(FreeGifts, TheListFollowsThePlayersClassFromTheNextDay) {
    OpenMenu();
    const auto firstGift = [] { return FreeGiftDay().Gifts().at(0).quantity; };
    EXPECT_EQ(firstGift(), 100);
    PlayerClassifyController::Instance().RecordPurchase(1);
    // The purchase changes the class at once, but the list of the day stays as it was drawn until
    // the date changes.
    EXPECT_EQ(firstGift(), 100);
    game.Skip(kSecondsPerDay);
    EXPECT_EQ(firstGift(), 150);
    PlayerClassifyController::Instance().RecordPurchase(500);
    game.Skip(kSecondsPerDay);
    EXPECT_EQ(firstGift(), 60) << "the top class has no list of its own";
}

TEST_F(FreeGifts, ADamagedFileLeavesNoGiftsUntilTomorrow) {
    OpenMenu();
    // Saved first so that today's file exists, then overwritten with JSON that breaks off in the
    // middle.
    FreeGiftDay().SaveToJson();
    WriteFileAtomically(DataPath("GameEvent/Gifts/Free_Gift_Panel.gift"), "{\"UserType_1\": [");
    Tap({"FreeGifts"});
    ExpectError("Free_Gift_Panel.gift");
    EXPECT_FALSE(game.CanTap("WatchGift1"));
    game.Skip(kSecondsPerDay);
    Tap({"Close", "FreeGifts"});
    EXPECT_TRUE(game.CanTap("WatchGift1"));
}

TEST_F(FreeGifts, NoButtonWhileOffline) {
    game.SetOffline(true);
    OpenMenu();
    EXPECT_FALSE(game.CanTap("FreeGifts"));
}

}  // namespace
}  // namespace zestora
