/*
 * Runs the game as a chain of small acts: Play repeats Act until the menu code sets isDone, and
 * Act reads the screen afresh to choose between a level, its end panel, a tutorial's hand, a
 * pop-up and the menu. Two counters keep the chain from going on forever. idleActs grows with each
 * act and returns to zero when a level has ended; playsWithoutKey grows with each play that wins
 * no key.
 */
#include "playtest/campaign/Campaign.h"

#include <fmt/ranges.h>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/shell/SceneController.h"
#include "level/loop/GameController.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/hub/MainMenuController.h"
#include "playtest/bot/Bot.h"
#include "tutorials/lessons/Lesson.h"
#include "tutorials/overlay/TutorialOverlay.h"
#include "tutorials/overlay/TutorialRunner.h"

namespace zestora {
namespace {

constexpr double kBetweenActs = 0.5;
constexpr int kMostIdleActs = 400;
constexpr int kMostPlaysWithoutKey = 60;

// The ways out of a pop-up that cost nothing, those that give something first.
constexpr const char* kWaysOut[] = {"Claim", "OpenChallengeBox", "OpenParcel", "Go",  "Later",
                                    "Close", "Continue",         "OK",         "Stay"};

// The detail panel does not count, because ActInRestaurant works inside it. If it did, ClosePopUp
// would claim each act there and the restaurant would never get its turn.
bool HasPopUp() {
    return std::ranges::any_of(FindAll<Panel>(), [](const Panel* panel) {
        return panel->IsShown() && panel != Find<DetailPanelController>();
    });
}

bool IsMenuAtRest(const MainMenuController& menu) { return menu.IsAtRest() && !Find<TutorialRunner>(); }

}  // namespace

std::optional<std::string> Campaign::Play() {
    while (!isDone) {
        if (++idleActs > kMostIdleActs) return DescribeScreen("No level can be started");
        if (playsWithoutKey > kMostPlaysWithoutKey) return DescribeScreen("The next key cannot be won");
        Act();
        game.Wait(kBetweenActs);
    }
    return std::nullopt;
}

void Campaign::Act() {
    // Nothing is tapped during a change of scene, though the act still counts as idle.
    if (SceneController::Instance().IsChanging()) return;
    if (const auto* level = Find<GameController>()) {
        if (!level->isEndGame) return PlayLevel();
        // On the win panel and on the lose panel.
        if (!game.Tap(TutorialOverlay::kControlName) && !game.Tap("Continue") && !game.Tap("Upgrade")) ClosePopUp();
        return;
    }
    // The hand goes before pop-ups and the menu, so a walkthrough is followed rather than closed.
    if (game.CanTap(TutorialOverlay::kControlName)) return FollowHand();
    if (ClosePopUp()) return;

    const auto* menu = Find<MainMenuController>();
    if (!menu) {
        game.Tap("Play");
    } else if (IsMenuAtRest(*menu)) {
        menu->Detail().IsOpen() ? ActInRestaurant() : ActOnStreet();
    }
}

void Campaign::FollowHand() {
    TutorialRunner* runner = Find<TutorialRunner>();
    // One runner can take many taps. Its name is noted only when it differs from the one followed
    // last, so three taps for one runner add one name.
    if (runner && followed != runner) diary.taught.push_back(runner->GetNode().name);
    followed = runner;
    game.Tap(TutorialOverlay::kControlName);
}

// Plays the level to its end and settles the counters that ChooseLevel and Play rely on. What the
// level is worth is read before Autoplay, since winning can change its state.
void Campaign::PlayLevel() {
    if (Find<Lesson>()) {
        diary.taught.push_back(game.Scene());
        diary.tutorialScenes.insert(game.Scene());
    }
    const LevelData& level = GameController::Instance().Level();
    // A level in state 1 whose key is 2 brings the key with this win; in state 0 it does not yet.
    const bool bringsKey = level.State() + 1 == level.key;
    diary.playedForGold += level.IsKeyGranted();
    const LevelOutcome outcome = Autoplay(game);
    ++diary.played;
    diary.lost += !outcome.isWon;
    lossesInARow = outcome.isWon ? 0 : lossesInARow + 1;
    playsWithoutKey = outcome.isWon && bringsKey ? 0 : playsWithoutKey + 1;
    // A level that never ends is a dead end.
    idleActs = outcome.hasEnded ? 0 : kMostIdleActs;
    // Only noted here; ActInRestaurant does the restart once the menu is reached.
    owesRestart = options.restartsBetweenLevels;
}

// True whenever a pop-up is up, even if none of the ways out could be tapped, so that the caller
// leaves what lies beneath it alone. A pop-up that will not go is ended by the count of idle acts.
bool Campaign::ClosePopUp() {
    if (!HasPopUp()) return false;
    for (const char* control : kWaysOut) {
        if (game.Tap(control)) break;
    }
    return true;
}

std::string Campaign::DescribeScreen(const std::string& trouble) const {
    std::vector<std::string> controls;
    for (const TapSpot& spot : game.Taps()) controls.push_back(spot.name);
    auto& data = DataController::Instance();
    const int chapter = data.KeyBoxChapter();
    return fmt::format("{} at {}-{}, in scene {} with {} gold. Controls: {}. Texts: {}", trouble, chapter,
                       data.GetFocusKeyLevel(chapter), game.Scene(), data.Gold(), fmt::join(controls, ", "),
                       fmt::join(game.Texts(), " | "));
}

}  // namespace zestora
