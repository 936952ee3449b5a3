/*
 * Chooses pictures, frames and names in the profile panel and reads the result from the top bar of
 * the menu, often after a restart to see that it was stored. The fixture has already won fifteen
 * levels when a test starts, so a test sets its own unlocks first and then opens the menu.
 */
#include "engine/gfx/Sprite.h"
#include "engine/scene/Find.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/ProfilePicController.h"
#include "tests/liveops/RewardsFixture.h"

namespace zestora {
namespace {

struct Profile : RewardsFixture {
    // Looks in the active scene and follows the nodes without a check, so the menu has to be open.
    static std::string TopBar(const char* part) {
        return Part("Profile")->FindChild(part)->Get<Sprite>()->PictureName();
    }
};

TEST_F(Profile, OnlyWhatWasEarnedCanBeChosenAndChoicesLast) {
    // With this value avatar 2 is free and avatar 3 still locked, so the second tap below must
    // leave the first choice in place.
    Data().SetKeyBoxChapter(3);
    OpenMenu();
    EXPECT_EQ(TopBar("Picture"), "profile/avatar0");
    Tap({"Profile", "Avatar2", "Avatar3"});
    EXPECT_TRUE(game.Shows("to unlock"));
    EXPECT_EQ(TopBar("Picture"), "profile/avatar2");
    Tap({"FramesTab", "Frame1", "PlayerName"});
    game.Type("Basil");
    Tap({"Close"});

    RestartIntoMenu(60);
    EXPECT_EQ(TopBar("Picture"), "profile/avatar2");
    EXPECT_EQ(TopBar("Frame"), "profile/frame0");
    Tap({"Profile", "PlayerName", "Close"});
    EXPECT_TRUE(game.Shows("Basil")) << "touching the field keeps the name";
    Tap({"Profile", "PlayerName"});
    game.Type("Sage");
    // Leaving by the back key instead of the close button has to store the typed name too.
    game.Back();
    EXPECT_EQ(Prefs().GetString("user_name"), "Sage");
}

TEST_F(Profile, ALaterPassBringsAFrameAndLockedFramesSayWhatTheyWaitFor) {
    Data().SetGoldPassZone(1);
    // The claimed VIP reward is what frees frame 1, which stays locked in the test above.
    Data().GetBattlePassData().ClaimedDatas = {{.BPLevel = 1, .IsClaimedVIP = true}};
    OpenMenu();
    Tap({"Profile", "FramesTab", "Frame1"});
    EXPECT_EQ(TopBar("Frame"), "profile/frame1");
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Gold Pass 2"));
    Tap({"Frame4"});
    EXPECT_TRUE(game.Shows("Coming soon"));
    EXPECT_FALSE(game.Shows("to unlock"));
}

TEST_F(Profile, SignedInItShowsTheAccountsPictureUntilAnAvatarIsChosen) {
    Data().GetGameData().hasClaimLoginReward = 1;
    OpenMenu();
    Tap({"Profile", "SignIn", "Name"});
    game.Type("Ada");
    Tap({"Continue"});
    ASSERT_TRUE(game.WaitFor([] { return StoredLoginType() == LoginType::Facebook; }));
    game.Wait(5);

    RestartIntoMenu(60);
    // This component marks the account's picture. Choosing avatar 0 replaces it while the player
    // is still signed in.
    ASSERT_NE(Part("Profile")->GetInChildren<ProfilePicController>(), nullptr);
    Tap({"Profile", "Avatar0"});
    EXPECT_EQ(TopBar("Picture"), "profile/avatar0");
    Tap({"SignOut"});
    EXPECT_EQ(StoredLoginType(), LoginType::Guest);
}

}  // namespace
}  // namespace zestora
