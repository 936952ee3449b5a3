/*
 * Checks how panels share taps and the Back key, and how a button and a countdown behave over
 * several frames. A small panel that counts payments and closes itself shows which panel a tap has
 * reached. Back presses that no panel takes are counted as fallbacks.
 */
#include "foundation/kit/Kit.h"
#include "tests/foundation/shell/ShellTest.h"

namespace zestora {
namespace {

class PayingPanel : public Panel {
public:
    int payments = 0;

private:
    void Build() override {
        Kit::TextButton(Frame("Title", {800, 600}), "Pay", Kit::Tone::Green, "Pay", {}, [this] {
            ++payments;
            Close();
        });
    }
};

using Panels = ShellTest;

TEST_F(Panels, BackClosesFromTheTopAndThenFallsBackEvenWhilePaused) {
    // Closing must finish although game time stands still.
    Time::SetScale(0);
    const Handle<Panel> lower = SpawnPanel<PayingPanel>();
    const Handle<Panel> upper = SpawnPanel<PayingPanel>();
    game.Back();
    game.Wait(0.3);
    // The handle turns empty once the closed panel is destroyed.
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower->IsOpen());

    game.Back();
    EXPECT_EQ(fallbacks, 0);
    game.Back();
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(Panels, TheLastOneOpenedTakesTheTapAndAClosingOneTakesNone) {
    auto& kept = KeepPanel<PayingPanel>(Scenes::ActiveRoot());
    auto& other = SpawnPanel<PayingPanel>();
    // Shown again after the other was spawned, it becomes the topmost although it was made first.
    kept.OnShow();
    ASSERT_TRUE(game.TapWhenReady("Pay"));
    // Lands while the first tap's closing is still under way. It must neither pay again nor fall
    // through to the panel below.
    game.TapAt({960, 570});
    EXPECT_EQ(kept.payments, 1);
    EXPECT_EQ(other.payments, 0);

    kept.OnShow();
    game.Wait(0.5);
    EXPECT_TRUE(kept.IsShown()) << "the interrupted closing must not hide it later";
}

TEST_F(Panels, CanBackFreezesTheKeyAndTheStack) {
    auto& lower = SpawnPanel<PayingPanel>();
    Ui().CanBack = false;
    // Opened while the stack is frozen, this panel is not put on it, and the pop that follows
    // takes nothing off: the length stays 1.
    auto& unstacked = SpawnPanel<PayingPanel>();
    Ui().PopUiOutStack();
    game.Back();
    EXPECT_EQ(Ui().StackLenght(), 1);
    EXPECT_TRUE(lower.IsOpen() && unstacked.IsOpen());
    EXPECT_EQ(fallbacks, 0);

    Ui().CanBack = true;
    unstacked.Close();
    EXPECT_EQ(Ui().GetCurrentUi(), &lower);
}

TEST_F(Panels, APanelThatIsGoneDoesNotSwallowTheBackKey) {
    // Destroyed without being closed, while the next panel closes with the stack frozen. Neither
    // may use up the one Back press below.
    SpawnPanel<PayingPanel>().GetNode().Destroy();
    auto& closedUnderATutorial = SpawnPanel<PayingPanel>();
    Ui().CanBack = false;
    closedUnderATutorial.Close();
    Ui().CanBack = true;
    game.Back();
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(Panels, QuickTapsLeaveAButtonAtItsOwnSize) {
    KitButton& button = Kit::IconButton(Scenes::ActiveRoot(), "Gear", Kit::Tone::Orange, "icons/gear", {}, {});
    const Rect atRest = button.Face().ViewRect();
    for (int tap = 0; tap < 3; ++tap) {
        button.Click();
        // Two frames are too few for the press to play out, so the next click meets a shrunken
        // button. Taking that for its normal size would leave it smaller for good.
        game.Frames(2);
    }
    EXPECT_LT(button.Face().ViewRect().Size().x, atRest.Size().x);
    game.Wait(0.3);
    EXPECT_EQ(button.Face().ViewRect(), atRest);
}

TEST_F(Panels, ACountdownShowsDaysAndEndsOnceEachTimeItRunsOut) {
    // One day, one hour, one minute and one second: 86400 + 3600 + 60 + 1.
    double left = 90061;
    int ends = 0;
    Kit::Timer(Scenes::ActiveRoot(), {}, [&] { return left; }).onEnd = [&] { ++ends; };
    EXPECT_TRUE(game.Shows("1d 01:01:01"));
    // The first three values give one end between them, 5 arms the countdown again, and 0 gives
    // the second.
    for (const double next : {0.2, -3.0, -4.0, 5.0, 0.0}) {
        left = next;
        game.Frames(2);
    }
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(game.Shows("00:00:00"));
}

}  // namespace
}  // namespace zestora
