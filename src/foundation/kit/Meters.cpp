/*
 * Shows changing numbers as a counter that rolls, a bar that fills and a clock that runs down. The
 * gold and ruby counters read DataController once at the start and roll to the new amount when it
 * signals a change. The bar moves only when it is told to, while the countdown asks its function
 * for the time left on every update.
 */
#include "foundation/kit/Meters.h"

#include <algorithm>
#include <cmath>
#include "engine/anim/Tween.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/data/ToolHelper.h"
#include "foundation/kit/KitButton.h"
#include "foundation/kit/Parts.h"

namespace zestora {

namespace {

constexpr float kPillHeight = 66;
constexpr float kBarHeight = 48;  // of the picture; a bar of another height is drawn scaled
constexpr float kBarRim = 8;
constexpr const char* kRolling = "Rolling";

TextStyle OneLine(float size) {
    TextStyle style = Kit::Outlined(size);
    style.wrap = false;
    return style;
}

Phrase ClockText(int seconds) {
    const std::string clock = ToolHelper::GetTextTime(seconds);
    return seconds < kSecondsPerDay ? Phrase(clock) : Tr("days_and_clock", seconds / kSecondsPerDay, clock);
}

CounterPill& Following(CounterPill& pill, int (DataController::*amount)() const) {
    DataController& data = DataController::Instance();
    pill.SetValue((data.*amount)());
    data.onDataChange.Connect(pill, [&pill, &data, amount] { pill.CountTo((data.*amount)()); });
    return pill;
}

}  // namespace

void CounterPill::Awake() {
    Node& node = GetNode();
    Kit::Box(node, "kit/pill", {}, node.size);
    // The label starts where the icon ends, at any width: for 250 the icon spans -161 to -69 and
    // the label -69 to 105.
    icon = &Kit::Icon(node, picture, {10 - node.size.x / 2, 0}, 92);
    label = &Kit::Label(node, "0", {18, 0}, {node.size.x - 76, 56}, OneLine(36));
}

void CounterPill::SetValue(int shown) {
    // A roll still running would write over the number.
    StopTweens(GetNode(), kRolling);
    value = shown;
    label->Set(value);
}

void CounterPill::CountTo(int target, float seconds) {
    // `from` is the number on display, so a roll begun during another goes on from there. Until
    // the end, Value() gives the number in between and not the target.
    Animate(GetNode(), kRolling).Real().Value(0, 1, seconds, Ease::QuadOut, [this, from = value, target](float t) {
        value = static_cast<int>(std::lround(std::lerp(from, target, double{t})));
        label->Set(value);
    });
}

Node& CounterPill::AddPlus(std::string name, Callback onClick) {
    const float width = GetNode().size.x;
    // Makes room for the plus: at width 250 the label now ends at 83, where the button of 68,
    // centred at 117, begins.
    label->GetNode().At(8, 0).Sized(width - 100, 56);
    return Kit::IconButton(GetNode(), std::move(name), Kit::Tone::Green, "icons/plus", {width / 2 - 8, 0},
                           std::move(onClick), 68)
        .GetNode();
}

void ProgressBar::Awake() {
    Node& node = GetNode();
    const float factor = node.size.y / kBarHeight;
    // The track is laid out at the picture's own height and then scaled: a 400 x 24 bar has a
    // track of 800 x 48 at 0.5.
    Node& track = Kit::Box(node, "kit/bar", {}, node.size / factor).GetNode().Scaled(factor);
    fill = &Kit::Box(track, Kit::Toned("kit/bar_fill", tone), {}, {}).GetNode();
    label = &Kit::Label(node, {}, {}, {node.size.x - 24, 0}, OneLine(std::clamp(node.size.y * 0.6f, 26.f, 40.f)));
    Show(0);
}

void ProgressBar::Show(float filled) {
    share = std::clamp(filled, 0.f, 1.f);
    const Vec2 room = fill->Parent()->size - 2 * kBarRim;
    // An almost empty bar still gets a fill as wide as it is high. At 400 x 48 the room is 384 x
    // 32; a share of 0.5 gives a width of 208 at x = -88, so the left edge stays at -192.
    const float width = std::lerp(room.y, room.x, share);
    fill->Sized(width, room.y).At((width - room.x) / 2, 0).SetActive(share > 0);
}

ProgressBar& ProgressBar::SetShare(float filled) {
    Show(filled);
    return *this;
}

ProgressBar& ProgressBar::SetProgress(int current, int total) {
    label->Set(fmt::format("{}/{}", current, total));
    // A total of 0 counts as done and fills the bar.
    return SetShare(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 1);
}

Countdown::Countdown(Text& text, SecondsLeft secondsLeft, Format timeFormat)
    : label(text), remaining(std::move(secondsLeft)), format(timeFormat ? std::move(timeFormat) : ClockText) {}

void Countdown::Refresh() {
    constexpr double kLongest = 1e9;
    // Rounded up, so that 0.2 s still shows 1 and 0 means the time is out. The clamp comes first,
    // as a larger double might not fit an int.
    const int seconds = static_cast<int>(std::ceil(std::clamp(remaining(), 0.0, kLongest)));
    // `shown` starts at -1, so the first call writes the text; after that it is set only when the
    // whole second changes.
    if (std::exchange(shown, seconds) != seconds) label.Set(format(seconds));
}

void Countdown::Update() {
    Refresh();
    // `ended` falls back to false when time is added, so that onEnd can run again.
    const bool hadEnded = std::exchange(ended, shown == 0);
    if (ended && !hadEnded && onEnd) onEnd();
}

namespace Kit {

CounterPill& Counter(Node& parent, std::string_view iconPicture, Vec2 at, float width) {
    return parent.AddChild("Counter", at).Sized(width, kPillHeight).Add<CounterPill>(std::string(iconPicture));
}

CounterPill& GoldCounter(Node& parent, Vec2 at, float width) {
    return Following(Counter(parent, "icons/coin", at, width), &DataController::Gold);
}

CounterPill& RubyCounter(Node& parent, Vec2 at, float width) {
    return Following(Counter(parent, "icons/ruby", at, width), &DataController::Ruby);
}

ProgressBar& Bar(Node& parent, Vec2 at, Vec2 size, Tone tone) {
    return parent.AddChild("Bar", at).Sized(size).Add<ProgressBar>(tone);
}

Countdown& Timer(Node& parent, Vec2 at, Countdown::SecondsLeft secondsLeft, Countdown::Format format, float width) {
    Node& pill = Box(parent, "kit/pill", at, {width, kPillHeight}).GetNode();
    Icon(pill, "icons/clock", {14 - width / 2, 4}, 80);
    Text& text = Label(pill, {}, {18, 0}, {width - 80, 56}, OneLine(32));
    return pill.Add<Countdown>(text, std::move(secondsLeft), std::move(format));
}

}  // namespace Kit

}  // namespace zestora
