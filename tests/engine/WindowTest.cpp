// What the window makes of the system's events. Its size is not the view's, so that a place taken as it came would
// miss.
#include "engine/window/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineTest.h"

namespace zestora {
namespace {

Window UnseenWindow() {
    // Must come before the Window is built, because SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return Window("Test", {640, 480});
}

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // Takes in whatever SDL queued while the window opened, before a test sends events of its
        // own.
        window.PumpEvents();
        // The window of 640 x 480 has a view of 1920 by 1440, so a touch at fraction 0.25 lands at
        // x = 480 - 960 = -480 and y = 720 - 360 = 360, on this button.
        root.AddChild("TopLeft", {-480, 360}).Sized(60, 60).Add<Button>([this] { tapped += "top left "; });
        root.AddChild("BottomRight", {480, -360}).Sized(60, 60).Add<Button>([this] { tapped += "bottom right "; });
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window.PumpEvents();
        Frames();
    }

    // SDL gives a finger's place as fractions of the window, so one value used for both axes lies
    // on the diagonal between the two buttons.
    void Touch(SDL_EventType type, SDL_FingerID finger, float fraction) {
        Send({.tfinger = {.type = type, .fingerId = finger, .x = fraction, .y = fraction}});
    }

    Window window = UnseenWindow();
    std::string tapped;
};

TEST_F(WindowTest, TwoFingersAreTwoTapsAndLosingFocusLiftsThem) {
    Touch(SDL_FINGERDOWN, 700, 0.25f);
    Touch(SDL_FINGERDOWN, 0, 0.75f);
    // The fingers lift in the opposite order to their landing, and the taps follow the lifting.
    // Finger 0 has to count as a finger like any other.
    Touch(SDL_FINGERUP, 0, 0.75f);
    Touch(SDL_FINGERUP, 700, 0.25f);
    EXPECT_EQ(std::exchange(tapped, ""), "bottom right top left ");

    Touch(SDL_FINGERDOWN, 701, 0.25f);
    // Losing focus ends the touch without a tap, so the late finger-up finds nothing to release.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Touch(SDL_FINGERUP, 701, 0.25f);
    EXPECT_EQ(tapped, "");
}

TEST_F(WindowTest, TheWheelScrollsWhatIsUnderTheMouse) {
    auto& list = root.AddChild("List", {480, 360}).Sized(200, 200).Add<ScrollView>(ScrollView::Axis::Vertical);
    list.SetCells(20, 100, [](Node&, int) {});
    const auto turnAt = [&](int x, int y) {
        Send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
        Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1}});
        Advance(1);
        return list.Offset();
    };
    // The list's centre (480, 360) is at pixel (480, 120), so the mouse at (160, 360) is off the
    // list and the wheel must not move it.
    EXPECT_EQ(turnAt(160, 360), 0);
    EXPECT_GT(turnAt(480, 120), 100);
}

}  // namespace
}  // namespace zestora
