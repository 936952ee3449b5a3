/*
 * Runs a loop of looking, choosing and tapping until the level is decided or the time is up. Look
 * refreshes the view and lets a new Cook choose; Make carries the move out at the player's pace.
 * Frames that pass are counted in one place, so the frame counter serves as the clock for all the
 * timing. Autoplay builds on this and carries on to the result panel.
 */
#include "playtest/bot/Bot.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Find.h"
#include "level/loop/GameController.h"
#include "playtest/bot/Cook.h"
#include "stations/kitchen/Kitchen.h"

namespace zestora {
namespace {

constexpr const char* kTutorialControl = "TutorialTap";
constexpr const char* kDeclineControl = "Close";
constexpr double kGiveUpSeconds = 400;
constexpr double kGlanceSeconds = 0.1;
constexpr double kDoubleTapSeconds = 0.4;
constexpr double kClosingSeconds = 30;

int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / Driver::kFrameSeconds)); }

bool ShowsResult(const GameController& level) { return level.isEndGame && level.isShowAds; }

class Bot {
public:
    Bot(Driver& driver, const Pace& playerPace, GameController& runningLevel, const Kitchen& kitchen)
        : game(driver), pace(playerPace), level(&runningLevel), recipes(kitchen.Data()), view(kitchen) {}

    LevelOutcome Play() {
        while (!IsDecided() && frame < FramesIn(kGiveUpSeconds)) {
            if (const auto move = Look()) {
                Make(*move);
            } else {
                Pass(FramesIn(kGlanceSeconds));
            }
        }
        // With the level gone there is nothing left to read, so hasEnded stays false.
        if (!level) return outcome;
        // False when the loop ran out of time instead.
        outcome.hasEnded = IsDecided();
        outcome.isWon = level->isEndGame && level->IsWon();
        outcome.keptCondition = level->Score().Keeps(level->Goals().condition);
        outcome.gain = level->Gain();
        outcome.customers = level->Score().totalServerCustomer;
        outcome.unserved = level->Score().totalUnservedCustomer;
        return outcome;
    }

private:
    bool IsDecided() const { return !level || level->isEndGame || level->IsWaiting(); }

    std::optional<Move> Look() {
        // Comes before the idle check, so that an idle player still follows hints, and also while
        // the level is not playing.
        if (game.CanTap(kTutorialControl)) return Move{kTutorialControl, true};
        if (pace.isIdle || !level->isPlaying) return std::nullopt;
        view.Look();
        for (const auto& order : view.orders) outcome.lowestPatience = std::min(outcome.lowestPatience, order.patience);
        return Cook(view, recipes, level->Goals().condition).Choose();
    }

    void Make(const Move& move) {
        Pass(FramesIn(pace.reactionSeconds));
        int tapped = Tap(move.control);
        if (move.isDoubleTap) {
            // Counts from the first press and takes off the frames that have passed since, so the
            // presses lie 0.4 seconds apart.
            Pass(tapped + FramesIn(kDoubleTapSeconds) - frame);
            tapped = Tap(move.control);
        }
        // The next move begins with its own reaction time, which is therefore taken off here. At
        // the default pace this waits until 0.1 seconds after the press, and the next reaction of
        // 0.3 makes up the 0.4. A negative count passes no frames.
        Pass(tapped + FramesIn(pace.tapSeconds) - FramesIn(pace.reactionSeconds) - frame);
    }

    // Gives the frame in which the finger went down.
    int Tap(const std::string& control) {
        constexpr int kFramesOfATap = 2;
        const int pressed = frame;
        // A tap that fails also gives the current frame, so the sums in Make still hold.
        if (IsDecided() || !game.Tap(control)) return pressed;
        ++outcome.taps;
        for (int i = 0; i < kFramesOfATap; ++i) CountFrame();
        return pressed;
    }

    void Pass(int frames) {
        // Stops as soon as the level is decided, even in the middle of a reaction.
        for (int i = 0; i < frames && !IsDecided(); ++i) {
            game.Frames();
            CountFrame();
        }
    }

    void CountFrame() {
        ++frame;
        // Play time follows the game's time scale: at a scale of 0.5, a frame adds half its
        // length.
        if (level && level->isPlaying) outcome.seconds += Driver::kFrameSeconds * Time::Scale();
    }

    Driver& game;
    const Pace pace;
    // A handle, since the level can go away while frames pass; it is tested before use.
    const Handle<GameController> level;
    const Recipes recipes;
    KitchenView view;
    LevelOutcome outcome;
    int frame = 0;
};

}  // namespace

LevelOutcome PlayUntilDecided(Driver& game, const Pace& pace) {
    if (!game.WaitFor([] { return Find<GameController>() && Find<Kitchen>(); })) return {};
    game.Frames();
    return Bot(game, pace, GameController::Instance(), Kitchen::Instance()).Play();
}

LevelOutcome Autoplay(Driver& game, const Pace& pace) {
    LevelOutcome outcome = PlayUntilDecided(game, pace);
    const Handle<GameController> level = Find<GameController>();
    if (!outcome.hasEnded || !level) return outcome;
    // A hint may lie over the offer, or come up while the last customers walk out.
    for (double waited = 0; waited < kClosingSeconds; waited += kDoubleTapSeconds) {
        // Tested again in each round, because the level may have gone during the wait.
        if (!level || ShowsResult(*level)) break;
        if (!game.Tap(kTutorialControl) && level->IsWaiting()) game.Tap(kDeclineControl);
        game.Wait(kDoubleTapSeconds);
    }
    // Replaces the earlier answer: an offered continue counted as decided, but here only the
    // result panel counts as the end.
    outcome.hasEnded = level && ShowsResult(*level);
    outcome.isWon = outcome.hasEnded && level->IsWon();
    return outcome;
}

}  // namespace zestora
