/*
 * Plays the game at random, one deed at a time. Step draws a habit by weight, carries it out
 * through the Driver, may let some frames pass, and starts the game again if it asked to quit.
 * FindsWayOut uses the same taps and back keys, but with an aim: it stops once no panel, scene
 * change or halted clock holds the player. The choices are drawn from the monkey's own dice, so
 * the order and number of rolls decide what a seed leads to.
 */
#include "playtest/monkey/Monkey.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "level/loop/GameController.h"
#include "playtest/bot/Bot.h"

namespace zestora {
namespace {

// True when the player is free to act: no scene change, normal time scale, a working back key and
// no open panel. If a level exists, it alone decides, so one that is not playing gives false
// without a look at the menu.
bool IsAtLiberty(const Driver& game) {
    UIController& panels = UIController::Instance();
    if (SceneController::Instance().IsChanging() || Time::Scale() != 1 || !panels.CanBack || panels.GetCurrentUi()) {
        return false;
    }
    if (const auto* level = Find<GameController>()) return level->isPlaying && game.CanTap("Pause");
    return game.Scene() == kMainMenuScene && game.CanTap("Islands");
}

}  // namespace

std::string Monkey::Step() {
    // The weights add up to 1000, so each is a share in thousandths: TapControl makes up 60
    // percent of the steps.
    static constexpr struct {
        int weight;
        std::string (Monkey::*act)();
    } kHabits[] = {{600, &Monkey::TapControl},  {50, &Monkey::TapTwoControls}, {60, &Monkey::TapAnywhere},
                   {50, &Monkey::Drag},         {60, &Monkey::Back},           {10, &Monkey::Type},
                   {110, &Monkey::Idle},        {15, &Monkey::Leave},          {12, &Monkey::JumpClock},
                   {8, &Monkey::SwitchNetwork}, {5, &Monkey::Restart},         {20, &Monkey::Cook}};
    int total = 0;
    for (const auto& habit : kHabits) total += habit.weight;
    const auto* habit = kHabits;
    // Takes weights off the roll until it drops below zero. A roll of 620 leaves 20 after
    // TapControl's 600, then -30 after the next 50, so TapTwoControls is chosen. The roll is below
    // the total, so the walk ends inside the table.
    for (int roll = Roll(total); (roll -= habit->weight) >= 0;) ++habit;

    const std::string deed = (this->*habit->act)();
    // Often no pause at all: taps that race a closing panel find the most.
    if (Roll(3) > 0) game.Frames(Roll(40));
    // Any deed may have made the game ask to quit, and the next step needs a running one.
    if (Engine::Current().QuitRequested()) game.Restart();
    Trace(deed);
    return deed;
}

// Each try prefers a Close button, and otherwise goes back one time in three or taps some control.
// The wait ends early once the player is free. The check is repeated at the end because the last
// try may have worked.
bool Monkey::FindsWayOut() {
    constexpr int kTries = 300;
    for (int i = 0; i < kTries && !IsAtLiberty(game); ++i) {
        Trace("to get out: " + (game.Tap("Close") ? "tap Close" : Roll(3) == 0 ? Back() : TapControl()));
        game.WaitFor([&] { return IsAtLiberty(game); }, 1.5);
        if (Engine::Current().QuitRequested()) game.Restart();
    }
    return IsAtLiberty(game);
}

void Monkey::Trace(const std::string& deed) const {
    if (!traced) return;
    UIController& panels = UIController::Instance();
    fmt::print(stderr, "{} [{}, time scale {}, {} panels{}]\n", deed, game.Scene(), Time::Scale(), panels.StackLenght(),
               panels.CanBack ? "" : ", no back key");
}

Vec2 Monkey::AnyPixel() {
    const glm::ivec2 screen = Engine::Current().ScreenSize();
    const int x = Roll(screen.x);
    return {x, Roll(screen.y)};
}

// With nothing to tap it waits instead, which also keeps Roll from dividing by zero. One time in
// eight it taps the same pixel twice, without looking whether the control is still there.
std::string Monkey::TapControl() {
    const std::vector<TapSpot> spots = game.Taps();
    if (spots.empty()) return Idle();
    const TapSpot& spot = spots[Roll(spots.size())];
    const int times = Roll(8) == 0 ? 2 : 1;
    for (int i = 0; i < times; ++i) game.TapAt(spot.pixel);
    return fmt::format("tap {}{}", spot.name, times > 1 ? " twice" : "");
}

// Both fingers go down before a frame runs, and both come up after it, so the game sees the
// presses together. The two picks may be the same control.
std::string Monkey::TapTwoControls() {
    const std::vector<TapSpot> spots = game.Taps();
    if (spots.empty()) return Idle();
    const TapSpot* chosen[] = {&spots[Roll(spots.size())], &spots[Roll(spots.size())]};
    for (const auto push : {Input::PushPointerDown, Input::PushPointerUp}) {
        for (const int finger : {0, 1}) push(finger, Engine::Current().ScreenToView(chosen[finger]->pixel));
        game.Frames();
    }
    return fmt::format("tap {} and {} at once", chosen[0]->name, chosen[1]->name);
}

std::string Monkey::TapAnywhere() {
    const Vec2 pixel = AnyPixel();
    game.TapAt(pixel);
    return fmt::format("tap {} {}", pixel.x, pixel.y);
}

std::string Monkey::Drag() {
    // Two separate statements fix the order of the rolls. As arguments of one call, they could be
    // evaluated in either order, and a seed would not mean the same everywhere.
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    game.Drag(from, to);
    return fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
}

std::string Monkey::Back() {
    game.Back();
    return "back";
}

std::string Monkey::Type() {
    constexpr const char* kWords[] = {"Ada", "../data.dat", "<color=#f00>", "{0} %s \"\\", "\u00e9\u4e2d", " "};
    const std::string word = kWords[Roll(std::size(kWords))];
    game.Type(word);
    return "type " + word;
}

std::string Monkey::Idle() {
    const double seconds = Roll(10) == 0 ? 20 : 1.5;
    game.Wait(seconds);
    return fmt::format("wait {}", seconds);
}

// The clock moves by up to 119 seconds while the game is paused, so it finds time gone when it
// resumes.
std::string Monkey::Leave() {
    game.Pause();
    game.Skip(Roll(120));
    game.Resume();
    return "pause and resume";
}

std::string Monkey::JumpClock() {
    // In seconds, from ten minutes to 40 days, and also back by an hour or by nine days. One hour
    // is listed twice and so comes up twice as often.
    constexpr int kJumps[] = {600, 3600, 3600, 13 * 3600, 86400, 3 * 86400, 40 * 86400, -3600, -9 * 86400};
    const int seconds = kJumps[Roll(std::size(kJumps))];
    game.Skip(seconds);
    return fmt::format("skip {}", seconds);
}

// Two rolls in three go online, so an outage tends not to last.
std::string Monkey::SwitchNetwork() {
    const bool offline = Roll(3) == 0;
    game.SetOffline(offline);
    return offline ? "offline" : "online";
}

// Up to two hours pass between the stop and the launch, while the game is not running.
std::string Monkey::Restart() {
    const bool killed = Roll(2) == 0;
    killed ? game.Kill() : game.Quit();
    game.Skip(Roll(7200));
    game.Launch();
    return killed ? "kill and start" : "quit and start";
}

// Random taps never win, and much of the game lies behind a win.
std::string Monkey::Cook() {
    // IsAtLiberty is also true on the main menu, so the level has to be looked for as well.
    if (!Find<GameController>() || !IsAtLiberty(game)) return TapControl();
    PlayUntilDecided(game);
    return "autoplay";
}

}  // namespace zestora
