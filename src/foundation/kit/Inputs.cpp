/*
 * Assembles tabs, switches, checkboxes, text fields and scrolling lists from the kit's parts. The
 * functions in Kit create a node, add the component and attach the caller's callback. TabBar and
 * SliderController build their own pictures in Awake and repaint them in one method, which serves
 * both the first drawing and later changes.
 */
#include "foundation/kit/Inputs.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Layout.h"
#include "foundation/kit/ButtonFeedback.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora {

namespace {

constexpr float kTabGap = 12;
constexpr float kRestingTabScale = 0.92f;
constexpr float kKnobTravel = 50;
constexpr float kFieldHeight = 96;

// The layout's pivot matches the axis, so a vertical list is anchored at its top and a horizontal
// one at its left.
ScrollView& Scroller(Node& node, ScrollView::Axis axis, int columns, float gap) {
    auto& scroll = node.Add<ScrollView>(axis);
    auto& layout = scroll.Content().Add<Layout>(columns, Vec2(gap));
    layout.pivot = axis == ScrollView::Axis::Vertical ? Anchor::Top : Anchor::Left;
    return scroll;
}

}  // namespace

void TabBar::Awake() {
    const int count = static_cast<int>(tabs.size());
    const float pitch = tabSize.x + kTabGap;
    GetNode().Sized(pitch * static_cast<float>(count) - kTabGap, tabSize.y);
    for (int i = 0; i < count; ++i) {
        // Spreads the centres evenly around zero: three tabs 200 wide have a pitch of 212 and sit
        // at -212, 0 and 212.
        const Vec2 at{pitch * static_cast<float>(2 * i - count + 1) / 2, 0};
        KitButton& button = Kit::BlankButton(GetNode(), tabs[i].name, at, tabSize, [this, i] {
            // A tap on the open tab is ignored, so onSelect hears only of real changes. The bar is
            // repainted first, and the callback already finds the new tab selected.
            if (i == selected) return;
            Select(i);
            if (onSelect) onSelect(i);
        });
        plates.push_back(&Kit::Box(button.Face(), {}, {}, tabSize));
        Kit::Amount(button.Face(), tabs[i].icon, tabs[i].label, {}, tabSize - Vec2(32, 28), Kit::Outlined(36));
        buttons.push_back(&button);
    }
    // Select does not call onSelect, so the owner has to show the first tab's content itself.
    Select(0);
}

// Repaints every tab, not just the two that change. The index is not checked: one outside the list
// leaves all tabs looking closed.
void TabBar::Select(int index) {
    selected = index;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        plates[i]->Set(i == index ? "kit/tab_on" : "kit/tab_off");
        Animate(buttons[i]->Face(), "Tab").Real().ScaleTo(i == index ? 1 : kRestingTabScale, 0.15f, Ease::BackOut);
    }
}

void SliderController::Awake() {
    Node& node = GetNode();
    backgroundSlider = &Kit::Image(node, {});
    status = &Kit::Label(node, {}, {}, {88, 44}, Kit::Outlined(28));
    status->style.wrap = false;
    handle = &Kit::Image(node, {}, {0, 2});
    node.Add<ButtonClickAudio>().btnClickAudio = "sfx/toggle";
    onChanged.Connect(*this, [this](bool isOn) { OnValueChanged(isOn); });
    // Nothing has changed yet, so the first picture has to be drawn by a direct call.
    OnValueChanged(IsOn());
}

// Repaints directly and so does not depend on SetOn raising onChanged. A second repaint with the
// same value would set the same pictures and target.
void SliderController::SetSlideValue(bool isOn) {
    SetOn(isOn);
    OnValueChanged(isOn);
}

void SliderController::OnValueChanged(bool isOn) {
    const float side = isOn ? 1 : -1;
    backgroundSlider->Set(isOn ? "kit/switch_on" : "kit/switch_off");
    handle->Set(isOn ? "kit/knob_on" : "kit/knob_off");
    // The text takes the side that the knob leaves free: when on, the knob is at 50 and the text
    // at -35.
    status->Set(Tr(isOn ? "switch_on" : "switch_off")).GetNode().At(-side * 35, 0);
    Animate(handle->GetNode(), "Slide").Real().MoveTo({side * kKnobTravel, 2}, 0.14f, Ease::BackOut);
}

namespace Kit {

TabBar& Tabs(Node& parent, Vec2 at, std::vector<TabBar::Tab> tabs, std::function<void(int)> onSelect, Vec2 tabSize) {
    auto& bar = parent.AddChild("Tabs", at).Add<TabBar>(std::move(tabs), tabSize);
    bar.onSelect = std::move(onSelect);
    return bar;
}

SliderController& Switch(Node& parent, std::string name, Vec2 at, std::function<void(bool)> onChanged) {
    auto& slider = parent.AddChild(std::move(name), at).Sized(184, 96).Add<SliderController>();
    if (onChanged) slider.onChanged.Connect(slider, std::move(onChanged));
    return slider;
}

Toggle& Checkbox(Node& parent, std::string name, Vec2 at, std::function<void(bool)> onChanged) {
    Node& node = parent.AddChild(std::move(name), at).Sized(96, 96);
    Image(node, "kit/checkbox");
    Node& tick = Icon(node, "icons/tick", {8, 10}, 80).GetNode().SetActive(false);
    auto& toggle = node.Add<Toggle>();
    node.Add<ButtonClickAudio>().btnClickAudio = "sfx/toggle";
    // The tick is hidden at first and follows the toggle's reports from then on. The bump also
    // runs when the tick is switched off, where it goes unseen.
    toggle.onChanged.Connect(toggle, [&tick](bool isOn) { Bump(tick.SetActive(isOn)); });
    if (onChanged) toggle.onChanged.Connect(toggle, std::move(onChanged));
    return toggle;
}

TextField& Field(Node& parent, std::string name, Phrase placeholder, Vec2 at, float width, int maxLetters) {
    constexpr float kMargin = 16;
    Node& box = Box(parent, "kit/field", at, {width, kFieldHeight}).GetNode();
    TextStyle style = Ink(40);
    style.wrap = false;
    // The margin comes off both sides: a field 400 wide and 96 high leaves 368 by 64 for the text.
    Node& node = box.AddChild(std::move(name)).Sized(box.size - 2 * kMargin);
    auto& field = node.Add<TextField>(std::move(placeholder), style, maxLetters);
    field.padding = kMargin;
    return field;
}

ScrollView& ScrollList(Node& parent, std::string name, Vec2 at, Vec2 size, float gap, int columns) {
    return Scroller(parent.AddChild(std::move(name), at).Sized(size), ScrollView::Axis::Vertical, columns, gap);
}

ScrollView& ScrollRow(Node& parent, std::string name, Vec2 at, Vec2 size, float gap) {
    // A row has no column count to choose, so it passes the layout's own constant for a single
    // row.
    return Scroller(parent.AddChild(std::move(name), at).Sized(size), ScrollView::Axis::Horizontal, Layout::kRow, gap);
}

}  // namespace Kit

}  // namespace zestora
