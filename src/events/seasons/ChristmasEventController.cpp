/*
 * Runs the Christmas sale as a button in the menu's slot and a panel with a card for each pack.
 * Build makes both and leaves the button hidden; Start decides a moment later whether to show it,
 * open the panel and run the countdown. Build has to come first, because the pointers that Start
 * and CountDown use are null until then. Whether a pack is left is read anew from the stored
 * purchases each time.
 */
#include "events/seasons/ChristmasEventController.h"

#include <algorithm>

#include "engine/anim/Particles.h"
#include "events/seasons/ChristmasPackController.h"
#include "foundation/data/TimeStamps.h"
#include "store/StoreButton.h"

namespace zestora {
namespace {

constexpr double kBeforeOffering = 1;
// Local time. In the seasons after it, the button and the panel keep their plain captions.
constexpr DateTime kEndDay = std::chrono::sys_days(std::chrono::year(2021) / 1 / 5);

bool IsAnyPackLeft() { return !std::ranges::all_of(kChristmasPacks, &ChristmasPack::HasPurchased); }

void AddSnowfall(Node& backdrop) {
    backdrop.AddChild("Snow", {0, 200})
        .Add<Particles>(ParticleStyle{.pictures = {"christmas/snowflake"},
                                      .colors = {},
                                      .count = 60,
                                      .stream = true,
                                      .life = 5,
                                      .area = {2520, 1300},
                                      .direction = -90,
                                      .spread = 40,
                                      .minSpeed = 50,
                                      .maxSpeed = 130,
                                      .spin = 60,
                                      .realTime = true});
}

}  // namespace

// Rules

void ChristmasEventController::Start() {
    // Packs are bought inside the panel, so closing it is the moment to check again; after the
    // last purchase the button disappears.
    onClosed.Connect(*this, [this] { eventBtn->GetNode().SetActive(IsAnyPackLeft()); });
    After(kBeforeOffering, [this] {
        // With everything bought the button stays hidden as Build left it, and the panel neither
        // opens by itself nor counts down.
        if (!IsAnyPackLeft()) return;
        eventBtn->GetNode().SetActive(true);
        // The flag is a reference to the caller's variable, so clearing it here also holds for a
        // controller made later with the same variable.
        if (std::exchange(isFirstOpen, false)) Open();
        if (Today() <= kEndDay) Run(CountDown());
    });
}

Task ChristmasEventController::CountDown() {
    for (;;) {
        // The captions are set before the first wait, so the plain ones from Build are replaced at
        // once. Minutes are the smallest unit shown, hence one refresh a minute.
        eventBtn->SetCaption(Seasons::TimeUntil(kEndDay, "christmas_countdown"));
        eventPanelCountDown->Set(Seasons::TimeUntil(kEndDay, "christmas_countdown"));
        co_await WaitReal(kSecondsPerMinute);
    }
}

// Layout

void ChristmasEventController::Build() {
    closeSeconds = 0.25f;
    eventBtn = &slot.Make<StoreButton>("Christmas", Kit::Tone::Red, "christmas/badge", [this] { Open(); });
    eventBtn->SetCaption(Tr("christmas_button"));
    eventBtn->GetNode().SetActive(false);

    AddSnowfall(Backdrop());
    Node& body = Frame(Tr("christmas_title"), {1640, 840});
    Kit::Image(body, "christmas/tree", {-590, -350});
    Kit::Sparkles(body, {-590, 20}, {280, 520});

    constexpr float kPacksX = 185;
    Node& packs = Kit::Row(body, {kPacksX, 20}, 22);
    for (int i = 0; i < std::ssize(kChristmasPacks); ++i) packs.Make<ChristmasPackController>("Pack", i);

    Node& pill = Kit::Box(body, "kit/pill", {kPacksX, -322}, {520, 68}).GetNode();
    Kit::Icon(pill, "icons/clock", {-244, 4}, 88);
    eventPanelCountDown = &Kit::Label(pill, Tr("christmas_until"), {20, 0}, {430, 52}, Kit::Outlined(36));
}

}  // namespace zestora
