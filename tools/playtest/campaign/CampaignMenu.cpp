/*
 * Decides what to do in the menu between two levels. ActOnStreet looks for the card of the key
 * box's chapter; ActInRestaurant goes down a fixed order of needs, and starts a level only when
 * nothing before it asks for a tap. A helper makes one move and leaves the rest to a later act, so
 * reaching a level or an upgrade can take several acts. Both acts can set isDone, which ends
 * Campaign::Play.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/TapTarget.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "menu/boxes/KeyBoxBtnController.h"
#include "menu/energy/EnergyController.h"
#include "menu/levels/LevelSelectorController.h"
#include "menu/upgrades/UpgradeController.h"
#include "menu/zones/Zones.h"
#include "playtest/campaign/Campaign.h"
#include "tutorials/overlay/TutorialRunner.h"

namespace zestora {
namespace {

constexpr double kLookAtStreet = 2.5;
constexpr double kCardOpens = 0.5;
constexpr int kLossesBeforeSaving = 2;
constexpr float kDragLength = 220;

DataController& Data() { return DataController::Instance(); }

// Taps a control on the shelves, or drags them a little towards it.
void TapOnShelf(Driver& game, const std::string& name) {
    // The drag is only for a control that could not be tapped. A single drag may fall short; the
    // next act tries again from the new position.
    if (game.Tap(name)) return;
    for (const TapTarget* control : FindAll<TapTarget>()) {
        const Node& node = control->GetNode();
        const auto* shelves = node.name == name ? node.GetInParents<ScrollView>() : nullptr;
        if (!shelves) continue;
        const Vec2 middle = shelves->GetNode().ViewRect().Centre();
        // With the middle at 300 and the control at 900, the difference of -600 is cut to a pull
        // of -220. Only y changes, so the shelves are dragged straight up or down.
        const Vec2 pull{0, std::clamp(middle.y - node.ViewPosition().y, -kDragLength, kDragLength)};
        return game.Drag(Engine::Current().ViewToScreen(middle), Engine::Current().ViewToScreen(middle + pull));
    }
}

// A tap brings a card to the middle, and a second one opens it. One out of sight is approached by its neighbours.
void TapTowardsCard(Driver& game, int restaurant) {
    const int zone = Zones::Current();
    if (Zones::Of(restaurant) != zone && game.Tap("NextZone")) return;
    // Works outwards, so the nearest card that takes a tap wins: for restaurant 5 it tries 5, then
    // 4 and 6, then 3 and 7.
    for (int distance = 0; distance <= Zones::kRestaurantsPerZone; ++distance) {
        for (const int card : {restaurant - distance, restaurant + distance}) {
            if (game.Tap(fmt::format("Restaurant{}", card))) return;
        }
    }
}

std::optional<UpgradeItem> RecommendedUpgrade() {
    const int id = Data().GetRecommendUpgradeId();
    if (id == RestaurantData::kNoUpgrade) return std::nullopt;
    // The recommendation is a bare id; the current restaurant tells whether it belongs to a
    // machine or an ingredient.
    return UpgradeItem{Data().CurrentRestaurant().IsMachineId(id) ? UpgradeKind::Machine : UpgradeKind::Ingredient, id};
}

}  // namespace

// Also true when there is no such restaurant, which is how a run without a goal ends. Places
// compare by chapter, then level: with a goal of 2-5, 2-5 itself is still played, while 2-6 and
// 3-1 are beyond.
bool Campaign::IsBeyondGoal(Place next) const {
    return !Data().GetRestaurantById(next.chapter) || (options.until && next > *options.until);
}

void Campaign::ActOnStreet() {
    // Waits before looking, so that a walkthrough or a pop-up that appears meanwhile is dealt with
    // first.
    game.Wait(kLookAtStreet);
    if (Find<TutorialRunner>() || ClosePopUp()) return;
    const int chapter = Data().KeyBoxChapter();
    // Level 1 stands for the whole chapter: with a goal of 2-5, chapter 2 is still entered and
    // chapter 3 is not. ActInRestaurant compares the exact level.
    isDone = IsBeyondGoal({chapter, 1});
    if (isDone) return;
    TapTowardsCard(game, chapter);
    game.Wait(kCardOpens);
}

// The order of the branches matters: a chapter left behind is closed first, a full box and an
// upgrade come before the levels, and the goal is checked before a restart or another level is
// begun.
void Campaign::ActInRestaurant() {
    const int chapter = Data().KeyBoxChapter();
    const auto* map = Find<LevelSelectorController>();
    const auto* box = Find<KeyBoxBtnController>();
    if (map && map->IsBusy()) return;
    if (Data().currentChapter != chapter) {
        game.Tap("Close");
    } else if (box && box->IsFull()) {
        // The levels beyond a full box show only when it has been opened.
        TapOnShelf(game, "KeyBox");
    } else if (Upgrade()) {
        return;
    } else if (!map) {
        game.Tap("LevelsTab");
    } else if (IsBeyondGoal({chapter, Data().GetFocusKeyLevel(chapter)})) {
        isDone = true;
    } else if (std::exchange(owesRestart, false)) {
        // The exchange has already cleared the flag, so the act after the restart goes on to a
        // level instead of restarting again.
        ++diary.restarts;
        game.Restart();
    } else {
        StartLevel(ChooseLevel());
    }
}

// False when there is nothing to do about the recommended upgrade.
bool Campaign::Upgrade() {
    const std::optional<UpgradeItem> item = RecommendedUpgrade();
    if (!item || !(item->ShowsUpgradeArrow() || item->IsUpgrading())) return false;
    // The tap towards the item was this act's move, so the caller must not go on to a level.
    if (!Select(*item)) return true;
    if (item->Phase() == UpgradePhase::Offered) {
        // Adds one only if the tap was taken.
        diary.upgrades += game.Tap("Upgrade");
    } else if (item->Phase() == UpgradePhase::Delivering) {
        // Passes the delivery time by moving the clock; the claim is left to a later act.
        SitOut(item->RemainingSeconds());
    } else {
        game.Tap("ClaimUpgrade");
    }
    return true;
}

// False while it takes another tap to have the item on the card.
bool Campaign::Select(const UpgradeItem& item) {
    const auto* tab = Find<UpgradeController>();
    const UpgradeItem* selected = tab ? tab->Selected() : nullptr;
    if (selected && *selected == item) return true;
    // A selected item of the same kind means that the right tab is open, so only the shelf is left
    // to search.
    if (selected && selected->kind == item.kind) {
        TapOnShelf(game, fmt::format("{}{}", item.IsMachine() ? "Machine" : "Ingredient", item.id));
    } else {
        game.Tap(item.IsMachine() ? "MachinesTab" : "IngredientsTab");
    }
    return false;
}

// The level with the next key. When that is too hard for the kitchen, an earlier one pays towards an upgrade.
int Campaign::ChooseLevel() const {
    const int chapter = Data().currentChapter;
    const int keyLevel = Data().GetFocusKeyLevel(chapter);
    const std::optional<UpgradeItem> wanted = RecommendedUpgrade();
    // With the limit at 2 this holds after 2, 5, 8 and so on losses in a row. After a third loss
    // the key level gets another two tries, and a win starts the count again.
    const bool isTimeToSave = lossesInARow % (kLossesBeforeSaving + 1) == kLossesBeforeSaving;
    if (!isTimeToSave || !wanted || !wanted->IsUnlocked()) return keyLevel;
    // The lowest level that can still advance is taken; if all are at the top, the extra job is,
    // unless its number is above the key level.
    for (int level = 1; level < keyLevel; ++level) {
        if (Data().GetLevelState(chapter, level) < kMaxLevelState) return level;
    }
    return std::min(keyLevel, Data().GetExtraJobData().GetExtraJobId(chapter));
}

// The first call picks the level, and a later one, which finds it selected, pays with energy and
// plays.
void Campaign::StartLevel(int level) {
    const auto& selected = LevelDataController::Instance().currentLevel;
    if (!selected || selected->chapter != Data().currentChapter || selected->id != level) {
        TapOnShelf(game, fmt::format("Level{}", level));
    } else if (!Data().IsUnlimitedEnergy() && Data().Energy() < 1) {
        // Sits out one refill, then lets the next act look at the energy again.
        SitOut(EnergyController::ENERGY_REPLENISH_TIME);
    } else {
        game.Tap("Play");
    }
}

// Only the skipped time goes into the diary. The wait afterwards lets the game run on and take in
// the moved clock.
void Campaign::SitOut(double seconds) {
    diary.secondsWaited += seconds;
    game.Skip(seconds);
    game.Wait(1);
}

}  // namespace zestora
