/*
 * Fills one zone's carousel with restaurant cards and ties it to the scenery behind. Awake builds
 * the scenery and all the cards; Start then picks the card to show first, from the player's
 * progress, and may run the zone's welcome banner. After that, scrolling moves the scenery and
 * each change of selection is passed to every card.
 */
#include "menu/street/RestaurantCollection.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/SceneController.h"
#include "menu/street/RestaurantButton.h"
#include "menu/street/Scenery.h"
#include "menu/zones/Zones.h"

namespace zestora {
namespace {

constexpr float kFootY = -310;
constexpr int kLastCell = Zones::kRestaurantsPerZone;
constexpr int kMaxCompletedCounted = 8;
constexpr int kFirstIntroductionId = 204;  // among the completed tutorials, for zone 1

// The restaurants completed in a row whose successor is unlocked.
int LeadingCompleted() {
    auto& data = DataController::Instance();
    int count = 0;
    // Stops at the first gap. With restaurants 1 and 2 rewarded and 2 and 3 unlocked, but 3 not
    // rewarded, the count is 2.
    while (count < kMaxCompletedCounted && data.IsRestaurantUnlocked(count + 2) &&
           data.HasRestaurantRewarded(count + 1)) {
        ++count;
    }
    return count;
}

}  // namespace

void RestaurantCollection::Awake() {
    // Made before the cards, which stand in front of it, and before the scroller, whose reports
    // OnScroll hands to it.
    scenery = &GetNode().Make<Scenery>("Scenery", zone);
    Carousel::Awake();
    for (int cell = 0; cell <= kLastCell; ++cell) {
        const int restaurant = Zones::FirstRestaurant(zone) + cell;
        // The last cell's number may lie past this zone. It then becomes the balloon, not a
        // restaurant.
        const int id = Zones::Of(restaurant) == zone ? restaurant : RestaurantButton::kNextZone;
        restaurantButtons.push_back(
            &AddCell("Card", kFootY).Add<RestaurantButton>(id, [this, cell] { SelectCell(cell); }));
    }
}

void RestaurantCollection::Start() {
    // Selecting waits until Start because OnSelectionChange indexes every button, so the list must
    // be full by then.
    SelectAfter(LeadingCompleted());
    // Zone 1 asks for 204 and zone 2 for 205. Zone 0 has no introduction.
    if (zone > 0 && DataController::Instance().HasRestaurantTutorial(kFirstIntroductionId + zone - 1)) {
        Run(IntroduceZone());
    }
}

RestaurantButton* RestaurantCollection::GetRestaurantById(int resIndex) const {
    // Searching for kNextZone finds the balloon, if this street has one.
    const auto found = std::ranges::find(restaurantButtons, resIndex, &RestaurantButton::resIndex);
    return found == restaurantButtons.end() ? nullptr : *found;
}

void RestaurantCollection::SelectAfter(int restaurant) {
    // The zone's first restaurant gives cell 1, the card after it. A restaurant of an earlier zone
    // is clamped to cell 0.
    SelectCell(std::clamp(restaurant + 1 - Zones::FirstRestaurant(zone), 0, kLastCell));
}

void RestaurantCollection::OnScroll(float progress) { scenery->Scroll(progress); }

void RestaurantCollection::OnSelectionChange() {
    for (int cell = 0; cell <= kLastCell; ++cell) restaurantButtons[cell]->SetSelected(cell == SelectedIndex());
}

Task RestaurantCollection::IntroduceZone() {
    while (SceneController::Instance().IsChanging()) co_await NextFrame();
    Node& banner = GetNode().AddChild("ZoneIntroduction", {0, -222}).OnLayer(Layer::Effect);
    Kit::Box(banner, "kit/plate", {0, 40}, {2600, 300}).color = Kit::kDim;
    Kit::Sparkles(banner, {0, 40}, {1200, 260});
    Kit::Label(banner, Tr("zone_welcome"), {0, 130}, {800, 80}, Kit::Outlined(54));
    Kit::Ribbon(banner, Zones::Name(zone), {}, 980);
    Kit::PopIn(banner);
    PlaySfx("sfx/plane");
    // The coroutine holds the banner for 1.8 seconds, then lets the shrinking animation destroy
    // it.
    co_await Wait(1.8);
    Animate(banner).ScaleTo(0, 0.2f, Ease::BackIn).ThenDestroy();
}

}  // namespace zestora
