#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "foundation/shell/UIController.h"
#include "liveops/giftcodes/GiftCodePanelController.h"
#include "tests/liveops/RewardsFixture.h"

namespace zestora {
namespace {

struct GiftCodes : RewardsFixture {
    void Enter(const std::string& code) {
        Tap({"SideMenu"});
        Tap({"Settings", "GiftCode", "Code"});
        game.Type(code);
    }
};

TEST_F(GiftCodes, ARefusedCodeCanBeCorrectedAndAGoodOnePaysOnce) {
    OpenMenu();
    const int rubies = Data().Ruby();
    Enter("WELCOM");
    Tap({"Redeem", "Retry"});
    game.Type("E");
    Tap({"Redeem"});
    EXPECT_EQ(UIController::Instance().StackLenght(), 1);
    game.Back();
    game.Wait(1);
    EXPECT_EQ(Data().Ruby(), rubies + 10);
    EXPECT_EQ(UIController::Instance().StackLenght(), 0);

    RestartIntoMenu(60);
    Enter("WELCOME");
    Tap({"Redeem", "Retry", "Close"});
    EXPECT_TRUE(game.CanTap("GiftCode")) << "the settings are back";
    EXPECT_EQ(Data().Ruby(), rubies + 10);
}

TEST_F(GiftCodes, AGiftThatArrivesAfterThePanelHasGoneIsStillPaid) {
    for (const bool leavesMenu : {false, true}) {
        OpenMenu();
        const int rubies = Data().Ruby();
        Enter(leavesMenu ? "NEWSLETTER" : "WELCOME");
        // Without a tap's frames, in which the answer would arrive.
        Part("Redeem")->Get<Button>()->Click();
        Find<GiftCodePanelController>()->CloseAtOnce();
        if (leavesMenu) {
            SceneController::Instance().LoadScene(kMainMenuScene, false);
            game.Wait(1);
        } else {
            Tap({"Claim"});
        }
        EXPECT_EQ(Data().Ruby(), rubies + (leavesMenu ? 20 : 10));
    }
}

}  // namespace
}  // namespace zestora
