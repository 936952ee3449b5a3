/*
 * Moves the clock and the save to where an event or a season can be seen, then walks through the
 * menu to it. The openers build on each other: the settled menu, the event's window, then its map.
 * StartSelectedLevel and TapHintsUntil carry on from an open map or level.
 */
#include "playtest/staging/StagedEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "engine/text/Language.h"
#include "events/data/EventBoxes.h"
#include "events/data/EventDataController.h"
#include "foundation/data/TimeStamps.h"
#include "level/loop/GameController.h"
#include "menu/hub/EventWindow.h"
#include "playtest/staging/Staging.h"

namespace zestora::Staging {

// The hints and the opening offer are put aside before the menu opens, so they do not cover it.
void OpenSettledMenu(Driver& game) {
    WinUpTo(game, 1, 13);
    SkipBoosterHints();
    SkipOpeningOffer();
    OpenMenu(game);
}

void SkipTo(Driver& game, std::chrono::year_month_day day) {
    // Noon is in UTC. The skip is the distance from now, so an earlier day gives a negative one.
    game.Skip(ConvertToUnixTime(std::chrono::sys_days(day) + std::chrono::hours(12)) - UtcStamp());
}

void OpenMenuOn(Driver& game, std::chrono::year_month_day day) {
    SkipTo(game, day);
    OpenSettledMenu(game);
    game.Wait(1.5);
}

void EnterEventWindow(Driver& game, int chapter, int levelsWon) {
    OpenSettledMenu(game);
    // Lands 30 seconds short of ten hours after the opening. The windows are indexed from
    // kBbqChapter, and at() throws for a chapter outside them.
    game.Skip(kEventWindows.at(chapter - kBbqChapter).UntilOpening() + 10 * kSecondsPerHour - 30);
    auto& events = EventDataController::Instance();
    for (int level = 1; level <= levelsWon; ++level) events.SetLevelState(chapter, level, 1);
    events.SetRestaurantRewarded(chapter, GroupOf(levelsWon) - 1);
    // The menu is opened again so that it shows the new time and wins.
    OpenSettledMenu(game);
}

void OpenEventMap(Driver& game, int chapter) {
    if (!game.TapWhenReady(fmt::format("Event{}", chapter))) Log::Error("Event {} has no banner to tap", chapter);
    game.Wait(2);
}

void EnterEventMap(Driver& game, int chapter, int levelsWon) {
    EnterEventWindow(game, chapter, levelsWon);
    OpenEventMap(game, chapter);
}

// Waits up to 30 seconds for each hint and compares it with the text in the current language. The
// one that matches is left on screen, and false means that the hints ran out first.
bool TapHintsUntil(Driver& game, const char* textKey) {
    while (game.Until("TutorialTap", 30)) {
        game.Wait(1);
        if (game.Shows(Tr(textKey).Str())) return true;
        game.Tap("TutorialTap");
        game.Wait(0.5);
    }
    return false;
}

bool StartSelectedLevel(Driver& game) {
    return game.TapWhenReady("Play") && game.WaitFor([] { return Find<GameController>() != nullptr; });
}

}  // namespace zestora::Staging
