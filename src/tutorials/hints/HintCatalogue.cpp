/*
 * Collects the hints from two sources: the packaged list, checked for kind and id, and the
 * kitchens, where the entries are generated. Both go through MakeHint, and the results wait
 * unsubscribed for their owner to load and register them.
 */
#include "tutorials/hints/HintCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/config/ConfigDocument.h"
#include "stations/kitchen/KitchenFile.h"
#include "tutorials/hints/HintKinds.h"

namespace zestora {
namespace {

// Saves hold these ids, so they depend on nothing but the restaurant and the dish. They lie above all other tutorials'.
constexpr int kFirstDishHintId = 100'000'000;
// Dish 12 of restaurant 3 gets 100,000,000 + 3,000,000 + 12 = 103,000,012. Dish ids must stay
// below 1,000,000, or they run into the next restaurant's range.
constexpr int kDishHintIdsPerRestaurant = 1'000'000;

struct HintTable {
    std::vector<HintEntry> hints;
    void Fields(RecordIo& io) { io("hints", hints); }
};

}  // namespace

Hints LoadListedHints() {
    Hints hints;
    // An unreadable list gives an empty table, and so no listed hints.
    const HintTable table = ConfigDocument::Packaged("hints").Read<HintTable>().value_or(HintTable());
    for (const HintEntry& entry : table.hints) {
        auto hint = MakeHint(entry);
        // This test must stay first, since the next one calls a method on the hint. Of two entries
        // with the same id, the earlier one is kept.
        if (!hint) {
            Log::Error("config/hints.json: {}: there is no kind '{}'", entry.name, entry.kind);
        } else if (std::ranges::any_of(hints, [&](const auto& other) { return hint->CompareTo(other.get()) == 0; })) {
            Log::Error("config/hints.json: {}: the id {} is taken", entry.name, entry.id);
        } else {
            hints.push_back(std::move(hint));
        }
    }
    return hints;
}

Hints LoadDishHints() {
    Hints hints;
    for (const std::string& scene : KitchenNames()) {
        const auto kitchen = LoadKitchen(scene);
        if (!kitchen) continue;
        for (const KitchenFood& food : kitchen->foods) {
            if (!food.isDish) continue;
            // The kind must match a key in MakeHint exactly, because the result is added without a
            // check for null.
            hints.push_back(
                MakeHint({.name = fmt::format("Food {} {}", kitchen->restaurant, food.id),
                          .kind = "FoodTutorial",
                          .id = kFirstDishHintId + kitchen->restaurant * kDishHintIdsPerRestaurant + food.id,
                          .messageType = ZestoraMessageType::OnFoodOrder,
                          .foodId = food.id,
                          .chapter = kitchen->restaurant}));
        }
    }
    return hints;
}

}  // namespace zestora
