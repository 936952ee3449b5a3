/*
 * Feeds pointer and text events to buttons, tap areas, lists and fields and checks what they make
 * of them. Events are pushed into Input and take effect when frames run, so a test pushes first,
 * runs frames and then looks. The buttons share one list of names, whose order shows which of them
 * acted and when.
 */
#include "engine/input/Input.h"

#include "engine/input/TapArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "tests/support/EngineTest.h"

namespace zestora {
namespace {

using testing::ElementsAre;

struct InputTest : EngineTest {
    Button& AddButton(Node& parent, const std::string& name, Vec2 at = {}) {
        return parent.AddChild(name, at).Sized(100, 100).Add<Button>([this, name] { taps.push_back(name); });
    }

    void Drag(Vec2 from, Vec2 to) {
        // Spreads the way over ten moves with a frame before each, so that widgets see a drag with
        // speed and not one jump. The release comes at the end point.
        Input::PushPointerDown(0, from);
        for (int step = 1; step <= 10; ++step) {
            Frames();
            Input::PushPointerMove(0, glm::mix(from, to, step / 10.f));
        }
        Input::PushPointerUp(0, to);
        Frames();
    }

    std::vector<std::string> taps;
};

TEST_F(InputTest, OnlyTheNearestTargetTakesATap) {
    // Stops game time, since taps must work while the game stands still.
    Time::SetScale(0);
    Node& panel = root.AddChild().OnLayer(Layer::Panel);
    AddButton(panel, "panel");
    AddButton(root, "near").GetNode().z = -1;
    AddButton(root, "far");
    Tap({0, 0});
    // A locked panel gives no tap itself and lets none through to the buttons behind it. Only once
    // it is inactive does the third tap reach the nearer button, the one with the lower z.
    panel.inputLocked = true;
    Tap({0, 0});
    panel.SetActive(false);
    Tap({0, 0});
    EXPECT_THAT(taps, ElementsAre("panel", "near"));
}

TEST_F(InputTest, AButtonCoveredOrLeftWhileHeldDoesNotAct) {
    AddButton(root, "button");
    Drag({0, 0}, {300, 0});
    Input::PushPointerDown(0, {0, 0});
    Frames();
    // The cover arrives between press and release, so the release no longer belongs to the button.
    root.AddChild().FillView().Add<TapTarget>();
    Input::PushPointerUp(0, {0, 0});
    Frames();
    EXPECT_THAT(taps, testing::IsEmpty());
}

TEST_F(InputTest, TwoFingersAreTwoTaps) {
    AddButton(root, "left", {-200, 0});
    AddButton(root, "right", {200, 0});
    Input::PushPointerDown(1, {-200, 0});
    Input::PushPointerDown(2, {200, 0});
    // The second finger lifts first, so "right" is expected before "left" although it was pressed
    // later.
    Input::PushPointerUp(2, {200, 0});
    Input::PushPointerUp(1, {-200, 0});
    Frames();
    EXPECT_THAT(taps, ElementsAre("right", "left"));
}

TEST_F(InputTest, ACapsuleHasRoundEnds) {
    auto& area = root.Make<TapArea>("Area", Vec2(400, 100), Vec2(), TapArea::Shape::Capsule);
    area.onDown = [&] { taps.push_back("down"); };
    area.onUp = [&] { taps.push_back("up"); };
    // The ends are half circles of radius 50 around x -150 and 150. This point is about 64 from
    // the right centre and misses, though it is within the 400 by 100 box; the next is 45 away and
    // hits.
    Tap({195, 45});
    Tap({195, 0});
    EXPECT_THAT(taps, ElementsAre("down", "up"));
}

TEST_F(InputTest, AScrollViewTakesTheDragClipsTapsAndRecyclesCells) {
    auto& list = root.AddChild().Sized(200, 300).Add<ScrollView>();
    list.snapPitch = 100;
    list.SetCells(1000, 100, [&](Node& cell, int index) { AddButton(cell, std::to_string(index)); });
    // The list shows only y -150 to 150, so this tap is clipped.
    Tap({0, -200});
    Drag({0, -100}, {0, 130});
    Advance(2);
    // The finger travels 230, and the list glides on to rest at a multiple of 100. Cell 3 is then
    // at the top.
    EXPECT_EQ(list.Offset(), 300);
    Tap({0, 100});
    // Far past the end, so the offset must stop where cell 999 is at the bottom.
    list.ScrollTo(1e9);
    Advance(3);
    Tap({0, -100});
    EXPECT_THAT(taps, ElementsAre("3", "999"));
    EXPECT_LE(list.Content().Children().size(), 6u);
}

TEST_F(InputTest, AFlickedListGlidesOnAndSpringsBackFromItsEnd) {
    auto& list = root.AddChild().Sized(200, 300).Add<ScrollView>();
    auto& column = list.Content().Add<Layout>(Layout::kColumn);
    column.pivot = Anchor::Top;
    for (int i = 0; i < 7; ++i) AddButton(list.Content(), std::to_string(i));
    Frames();
    Drag({0, -140}, {0, 140});
    Advance(3);
    // Seven buttons of 100 in a view of 300 leave 400 to scroll. The finger covers just 280 of it,
    // and the glide does the rest.
    EXPECT_EQ(list.Offset(), 400);
    Tap({0, -100});
    EXPECT_THAT(taps, ElementsAre("6"));
}

TEST_F(InputTest, TogglesSlidersAndFieldsHoldWhatThePlayerSets) {
    auto& toggle = root.AddChild("Toggle", {0, 200}).Sized(100, 100).Add<Toggle>();
    auto& slider = root.AddChild("Slider").Sized(400, 100).Add<Slider>();
    auto& field = root.AddChild("Field", {0, -200}).Sized(400, 100).Add<TextField>("Name", TextStyle{}, 3);
    Tap({0, 200});
    // The slider runs from x -200 to 200, so ending at 100 gives 300 / 400 = 0.75. The finger ends
    // above the slider, which must not matter.
    Drag({-100, 0}, {100, 80});
    // No field has been tapped yet, so this text goes nowhere.
    Input::PushText("lost");
    Tap({0, -200});
    // The field holds three characters, counted as characters and not bytes: "z" is refused and
    // the backspace removes the whole "è".
    Input::PushText("aéèz");
    Input::PushBackspace();
    Frames();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_EQ(field.Value(), "aé");
}

}  // namespace
}  // namespace zestora
