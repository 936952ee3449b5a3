/*
 * Builds the Halloween panel with two alternative lower parts, an invitation to play and a
 * countdown to the gold-pass season. Build leaves the invitation showing, and CountDownBP swaps it
 * for the countdown. Play stores a flag, closes the panel and has the main menu open a restaurant.
 * The menu button spawns a new panel on each click.
 */
#include "events/seasons/HalloweenPanelController.h"

#include "engine/scene/Find.h"
#include "events/seasons/Seasons.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "menu/hub/MainMenuController.h"
#include "platform/Preferences.h"
#include "store/StoreButton.h"

namespace zestora {
namespace {

constexpr const char* kPlayedKey = "is_played_ssevent";
constexpr double kRefreshSeconds = 30;

}  // namespace

// Rules

void HalloweenPanelController::OnClickPlayBtn() {
    Preferences::Instance().SetInt(kPlayedKey, 1);
    Close([] {
        // The menu is looked up only when the callback runs, and without one nothing is opened.
        if (auto* menu = Find<MainMenuController>()) menu->OpenLastestRestaurant();
    });
}

// Needs Build to have run, since the two groups and the text are null before it. The loop has no
// end of its own and goes on showing zeros once the season's start has come.
Task HalloweenPanelController::CountDownBP() {
    goStart->SetActive(false);
    goPrepare->SetActive(true);
    for (;;) {
        // StartDate is read again in each round, so a changed date shows up at the next refresh,
        // within about half a minute.
        txtCountDown->Set(Seasons::TimeUntil(BattlePassDataController::StartDate, "halloween_countdown"));
        co_await Wait(kRefreshSeconds);
    }
}

// Layout

void HalloweenPanelController::AddMenuButton(Node& menuSlot) {
    menuSlot
        .Make<StoreButton>("Halloween", Kit::Tone::Purple, "halloween/badge",
                           [] { SpawnPanel<HalloweenPanelController>(); })
        .SetCaption(Tr("halloween_button"));
}

void HalloweenPanelController::Build() {
    closeSeconds = 0.15f;
    Node& body = Frame(Tr("halloween_title"), {1200, 850}, Kit::Tone::Purple);
    Node& night = Kit::Image(body, "halloween/night", {0, 112}).GetNode();
    Kit::Pulse(Kit::Glow(night, {0, -50}, 520, Color::Hex(0xffab1a)), 0.12f);
    Kit::Image(night, "halloween/pumpkins", {0, -190});
    Kit::Bob(Kit::Image(night, "halloween/ghost", {-360, 10}).GetNode(), 14);
    Kit::Sway(Kit::Image(night, "halloween/bat", {320, 100}).GetNode(), 12, 1.2f);
    Kit::Sway(Kit::Icon(night, "halloween/bat", {-180, 130}, 90).GetNode(), 12, 0.9f);

    goStart = &body.AddChild("Start");
    Kit::Label(*goStart, Tr("halloween_text"), {0, -168}, {1060, 96}, Kit::Ink(36));
    Kit::TextButton(*goStart, "PlayHalloween", Kit::Tone::Green, Tr("play"), {0, -294}, [this] {
        OnClickPlayBtn();
    }).SetPulsing(true);

    // Both groups take up the same space under the picture, so only one of them may be active at a
    // time.
    goPrepare = &body.AddChild("Prepare").SetActive(false);
    Kit::Label(*goPrepare, Tr("halloween_prepare"), {0, -180}, {1060, 60}, Kit::Ink(40));
    // Stays without text until CountDownBP first writes to it.
    txtCountDown = &Kit::Label(*goPrepare, {}, {0, -276}, {800, 90}, Kit::Outlined(68, Align::Centre, Kit::kYellow));
}

}  // namespace zestora
