/*
 * Registers the gallery's shots of limited-time events. The map and level shots have Staging open
 * a chapter's event map with a chosen number of levels won, then tap the key box or play the
 * selected level from there. The seasonal shots put the game on a chosen day before the menu
 * opens, because the day has to be in place when the menu comes up. A staging function returns
 * once its screen has been asked for, and the shot's settle time covers the opening motion.
 */
#include "engine/scene/Find.h"
#include "events/EventMode.h"
#include "events/popups/EventMessagePanel.h"
#include "events/seasons/ChristmasPackController.h"
#include "events/seasons/HalloweenPanelController.h"
#include "foundation/config/LevelRules.h"
#include "foundation/data/TimeStamps.h"
#include "playtest/bot/Bot.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/StagedEvent.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

using namespace std::chrono_literals;

void TapKeyBox(Driver& game, int chapter, int levelsWon) {
    Staging::EnterEventMap(game, chapter, levelsWon);
    game.TapWhenReady("KeyBox");
    game.Wait(1.5);
}

// Enters the map with level - 1 levels won, so that the selected level is the one asked for: level
// 7 enters with 6 won.
void PlayLevel(Driver& game, int chapter, int level, Pace pace) {
    Staging::EnterEventMap(game, chapter, level - 1);
    Staging::StartSelectedLevel(game);
    Autoplay(game, pace);
    game.Wait(1);
}

void OpenChristmas(Driver& game) { Staging::OpenMenuOn(game, 2027y / 12 / 20); }

void OpenHalloween(Driver& game, std::chrono::year_month_day day) {
    Staging::SkipTo(game, day);
    Staging::OpenSettledMenu(game);
    SpawnPanel<HalloweenPanelController>();
}

const Register<GalleryShot> kShots{
    {"event-baking-hint",
     [](Driver& game) {
         Staging::EnterEventMap(game, kItalyChapter, 0);
         Staging::AllowHints(game);
         Staging::StartSelectedLevel(game);
         Staging::TapHintsUntil(game, "tut_bake_dish");
     }},
    {"event-intro",
     [](Driver& game) {
         Staging::EnterEventWindow(game, kBbqChapter);
         Find<EventMode>()->ShowEventIntro(kBbqChapter, 60, 3);
     }},
    {"event-countdown",
     [](Driver& game) {
         Staging::OpenSettledMenu(game);
         SpawnPanel<EventMessagePanel>(kItalyChapter, UtcStamp() + 5 * kSecondsPerHour);
     }},
    {"event-map-first", [](Driver& game) { Staging::EnterEventMap(game, kBbqChapter, 0); }},
    {"event-map-box-ready", [](Driver& game) { Staging::EnterEventMap(game, kItalyChapter, 10); }},
    {"event-box-preview", [](Driver& game) { TapKeyBox(game, kItalyChapter, 13); }},
    {"event-box-reward", [](Driver& game) { TapKeyBox(game, kItalyChapter, 10); }},
    {"event-win", [](Driver& game) { PlayLevel(game, kBbqChapter, 7, {}); }},
    {"event-lose", [](Driver& game) { PlayLevel(game, kItalyChapter, 3, {.isIdle = true}); }},
    {"event-season-christmas", OpenChristmas},
    {"event-season-christmas-bought",
     [](Driver& game) {
         // Marked before the menu opens, so that the pack already counts as bought when the
         // Christmas screen is built.
         kChristmasPacks[1].MarkPurchased();
         OpenChristmas(game);
     }},
    {"event-season-christmas-button",
     [](Driver& game) {
         OpenChristmas(game);
         game.Back();
     }},
    {"event-season-halloween", [](Driver& game) { OpenHalloween(game, 2027y / 10 / 30); }},
    {"event-season-halloween-countdown",
     [](Driver& game) {
         OpenHalloween(game, 2021y / 10 / 20);
         // OpenHalloween has spawned the panel by the time it returns, so it is looked up without
         // a wait or a null check.
         auto& panel = *Find<HalloweenPanelController>();
         panel.Run(panel.CountDownBP());
     }},
};

}  // namespace
}  // namespace zestora
