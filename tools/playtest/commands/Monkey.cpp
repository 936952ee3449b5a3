// `monkey`: hard use. The steps are dealt out to rounds, each with the next seed and a save of its own, so that
// `monkey --seed S --steps 2000 --trace yes` repeats the round that a fault names.
#include "playtest/monkey/Monkey.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/gfx/DrawList.h"
#include "foundation/data/DataController.h"
#include "playtest/Arguments.h"
#include "playtest/Workers.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

constexpr int kRoundSteps = 2000;
// A full round of 2000 steps looks for a way out 10 times, the last time on its final step.
constexpr int kStepsBetweenEscapes = 200;

// The result of one round: empty if nothing went wrong, else a single line that names the seed and
// the step.
struct Round {
    std::vector<std::string> faults;
    void Fields(RecordIo& io) { io("faults", faults); }
};

// A fresh install, a save from somewhere in the campaign, or a finished one.
void PrepareSave(Driver& game, std::uint64_t seed) {
    enum { kFresh, kEarly, kMidGame, kFinished, kKinds };
    // Consecutive seeds go through the four kinds in turn: seed 4 is fresh, 5 early, 6 in mid-game
    // and 7 finished.
    const auto kind = seed % kKinds;
    if (kind == kFresh) return;
    Staging::LoadSave(game);
    DataController& data = DataController::Instance();
    const auto& restaurants = data.GetRestaurants();
    // Grows by one every four seeds, so that saves of the same kind differ. Seed 14 is a mid-game
    // save with pick 3.
    const auto pick = seed / kKinds;
    const RestaurantData& last = restaurants[kind == kEarly     ? 0
                                             : kind == kMidGame ? pick % restaurants.size()
                                                                : restaurants.size() - 1];
    const int levels = last.levelProgressLock.back();
    // The remainder is taken before 1 is added, so the result lies between 1 and levels. With pick
    // 3 and 20 levels, 21 % 20 + 1 gives 2.
    Staging::WinUpTo(game, last.id, kind == kFinished ? levels : 1 + pick * 7 % levels);
    // Gold is 0, 3000 or 6000 and rubies are 0, 45, 90 or 135. The cycles of 3 and 4 meet in all
    // twelve pairs, empty purses among them.
    data.SetGold(pick % 3 * 3000);
    data.SetRuby(pick % 4 * 45);
    // Saved before the restart, so that the game comes up again from the staged state.
    data.SaveData(false);
    game.Restart();
}

// None of these amounts may fall below zero. PlayRound asks after every step, so a fault is tied
// to the deed that caused it.
std::vector<std::string> NegativeBalances() {
    const DataController& data = DataController::Instance();
    std::vector<std::string> found;
    const auto check = [&](const std::string& name, int amount) {
        if (amount < 0) found.push_back(fmt::format("{} is {}", name, amount));
    };
    check("gold", data.Gold());
    check("rubies", data.Ruby());
    check("energy", data.Energy());
    check("experience", data.Experience());
    for (const ItemType item : data.GetAllItemIds()) check(data.GetItemName(item), data.GetItemQuantity(item));
    return found;
}

std::string DescribeDeadEnd(const Driver& game) {
    std::vector<std::string> controls;
    for (const TapSpot& spot : game.Taps()) controls.push_back(spot.name);
    return fmt::format("no way out of {} at time scale {}; controls {}; texts {}", game.Scene(), Time::Scale(),
                       controls, game.Texts());
}

// Plays until the steps run out or the first faulty step. The options are a copy, because the
// start date is moved by the seed: seed 16 gives 368 % 365, so 3 days. The date is set before the
// Driver is built from it.
Round PlayRound(DriverOptions options, int steps, bool trace) {
    const std::uint64_t seed = options.seed;
    // Rounds start all over the year, to meet every event and season.
    options.now += std::chrono::days(seed * 23 % 365);
    Driver game(options);
    PrepareSave(game, seed);
    Monkey monkey(game, seed, trace);
    DrawList drawList;
    for (int step = 1; step <= steps; ++step) {
        const std::string deed = monkey.Step();
        // Built before the errors are taken, so that whatever goes wrong in collecting the scene
        // counts against this step.
        drawList.Collect(Engine::Current().Root());
        std::vector<std::string> faults = NegativeBalances();
        // The search for a way out acts on the game, and runs only on every 200th step.
        if (step % kStepsBetweenEscapes == 0 && !monkey.FindsWayOut()) faults.push_back(DescribeDeadEnd(game));
        std::ranges::move(game.TakeErrors(), std::back_inserter(faults));
        if (!faults.empty())
            return {{fmt::format("seed {}, step {} ({}): {}", seed, step, deed, fmt::join(faults, "; "))}};
    }
    return {};
}

Report RunMonkey(const DriverOptions& common, const Subcommand::Arguments& arguments) {
    const int steps = PositiveNumber(arguments, "--steps");
    const bool trace = OneOf(arguments, "--trace", {"yes", "no"}) == "yes";
    const auto play = [&](int round) {
        DriverOptions options = common;
        options.seed += round;
        // Several rounds must not share one save, so each drops the given data folder. A single
        // round keeps it.
        if (steps > kRoundSteps) options.dataDir.clear();
        // The last round gets what is left: 5000 steps make rounds of 2000, 2000 and 1000.
        return PlayRound(options, std::min(kRoundSteps, steps - round * kRoundSteps), trace);
    };
    const auto name = [&](int round) { return fmt::format("seed {}", common.seed + round); };
    // Rounds up, so 5000 steps need 3 rounds and 2000 need one. PositiveNumber keeps steps above
    // 0, so there is always a first round.
    const int rounds = (steps + kRoundSteps - 1) / kRoundSteps;
    // A single round stays in this process, for a debugger's sake.
    const auto results =
        rounds == 1 ? std::vector{play(0)} : InParallel(rounds, PositiveNumber(arguments, "--jobs"), play, name);
    std::vector<std::string> faults;
    for (const Round& round : results) faults.insert(faults.end(), round.faults.begin(), round.faults.end());
    return Report().Add("steps", steps).AddFaults("faults", faults);
}

const Register<Subcommand> kMonkey{
    {"monkey",
     "Uses the game at random and looks for faults",
     {{"--steps", "How many things to do", "10000"}, {"--trace", "yes: print every step", "no"}, JobsOption()},
     RunMonkey}};

}  // namespace
}  // namespace zestora
