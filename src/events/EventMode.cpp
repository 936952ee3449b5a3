/*
 * Opens the event and season panels that the menu and the level ask for. Each new menu gets a
 * ReturnToEventMap, which leads the player back to the map of the event level just played, and the
 * season buttons that apply at that time. Progress is not kept here but read from
 * EventDataController; the one state held is isFirstOpen, which outlasts a single menu.
 */
#include "events/EventMode.h"

#include "events/data/EventBoxes.h"
#include "events/data/EventDataController.h"
#include "events/map/EventLevelSelectorController.h"
#include "events/popups/EventRewardIntroController.h"
#include "events/results/EventLosePanel.h"
#include "events/results/EventWinPanelController.h"
#include "events/seasons/ChristmasEventController.h"
#include "events/seasons/ChristmasPackController.h"
#include "events/seasons/HalloweenPanelController.h"
#include "events/seasons/Seasons.h"
#include "foundation/config/LevelDataController.h"
#include "menu/hud/MenuSlots.h"
#include "store/purchase/PurchaseController.h"

namespace zestora {
namespace {

// Back from an event level, the menu opens that event's map again.
class ReturnToEventMap : public Component {
    void Start() override {
        constexpr double kDelay = 0.25;
        After(kDelay, [] {
            const auto& level = LevelDataController::Instance().currentLevel;
            // The map opens only if an event chapter has been chosen and the current level belongs
            // to an event. After an ordinary level the menu stays as it is.
            if (EventDataController::Instance().currentChapter > 0 && level && IsEventChapter(level->chapter)) {
                EventLevelSelectorController::Show(level->chapter);
            }
        });
    }
};

}  // namespace

void EventMode::Awake() {
    PurchaseController::Instance().onRecovered.Connect(*this, [](const std::string& productId) {
        // A recovered purchase is matched by its SKU; a product that is no Christmas pack changes
        // nothing.
        for (const ChristmasPack& pack : kChristmasPacks) {
            if (productId == pack.packSku) pack.MarkPurchased();
        }
    });
}

void EventMode::AddToMenu(Node& root, const MenuSlots& slots) {
    root.Add<ReturnToEventMap>();
    if (Seasons::IsHalloween()) HalloweenPanelController::AddMenuButton(slots.offers);
    if (ChristmasEventController::IsEventActive()) {
        KeepPanel<ChristmasEventController>(root, slots.offers, isFirstOpen);
    } else {
        // A menu built outside the event clears the flag, so if the event begins later in the run,
        // its panel is handed false.
        isFirstOpen = false;
    }
}

bool EventMode::IsEventCompleted(int chapter) const {
    auto& events = EventDataController::Instance();
    const int lastLevel = events.GetTotalLevelsPerRestaurant(chapter);
    // Winning the last level is not enough: its box must be opened too. With 15 levels,
    // GroupOf(15) is 14 / 5 = 2, so box 2 must be the one opened last.
    return events.GetLevelState(chapter, lastLevel) > 0 && events.HasRestaurantRewarded(chapter, GroupOf(lastLevel));
}

void EventMode::OpenEventLevelMap(int chapter) { EventLevelSelectorController::Show(chapter); }

void EventMode::ShowEventIntro(int chapter, int unlimitedEnergyMinutes, int itemCount) {
    SpawnPanel<EventRewardIntroController>(
        chapter, EventPrize{.unlimitedEnergyTime = unlimitedEnergyMinutes, .itemAmount = itemCount});
}

void EventMode::OpenEventWinPanel() { SpawnPanel<EventWinPanelController>().Init(); }

void EventMode::OpenEventLosePanel() { SpawnPanel<EventLosePanel>().Init(); }

}  // namespace zestora
