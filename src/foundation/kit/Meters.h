// Parts that show a changing number: the HUD's counter, the progress bar and the countdown.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/kit/Style.h"

namespace zestora {

// A dark pill with an icon on its left end.
class CounterPill : public Component {
public:
    explicit CounterPill(std::string iconPicture) : picture(std::move(iconPicture)) {}

    int Value() const { return value; }
    void SetValue(int shown);
    // Rolls the number up or down, in real time.
    void CountTo(int target, float seconds = 0.4f);
    // The green plus on the right end.
    Node& AddPlus(std::string name, Callback onClick);
    Sprite& Icon() const { return *icon; }
    Text& Label() const { return *label; }

private:
    void Awake() override;

    std::string picture;
    Sprite* icon = nullptr;
    Text* label = nullptr;
    int value = 0;
};

class ProgressBar : public Component {
public:
    // Green, gold, blue or red.
    explicit ProgressBar(Kit::Tone fillTone) : tone(fillTone) {}

    float Share() const { return share; }
    ProgressBar& SetShare(float filled);
    // Also writes "current/total" on the bar.
    ProgressBar& SetProgress(int current, int total);
    Text& Label() const { return *label; }

private:
    void Awake() override;
    void Show(float filled);

    Kit::Tone tone;
    Node* fill = nullptr;
    Text* label = nullptr;
    float share = 0;
};

// Keeps a text at the time that is left.
class Countdown : public Component {
public:
    using SecondsLeft = std::function<double()>;
    using Format = std::function<Phrase(int seconds)>;

    // The default format is "01:02:05", with "2d " in front from a day up.
    Countdown(Text& text, SecondsLeft secondsLeft, Format timeFormat = {});

    Text& Label() const { return label; }
    // Each time the time runs out; on the first frame if it already has.
    Callback onEnd;

private:
    void Awake() override { Refresh(); }
    void Update() override;
    void Refresh();

    Text& label;
    SecondsLeft remaining;
    Format format;
    int shown = -1;
    bool ended = false;
};

namespace Kit {

CounterPill& Counter(Node& parent, std::string_view iconPicture, Vec2 at, float width = 250);
// These two follow the save by themselves.
CounterPill& GoldCounter(Node& parent, Vec2 at, float width = 250);
CounterPill& RubyCounter(Node& parent, Vec2 at, float width = 250);
ProgressBar& Bar(Node& parent, Vec2 at, Vec2 size = {400, 48}, Tone tone = Tone::Green);
// A dark pill with a clock and a countdown.
Countdown& Timer(Node& parent, Vec2 at, Countdown::SecondsLeft secondsLeft, Countdown::Format format = {},
                 float width = 270);

}  // namespace Kit

}  // namespace zestora
