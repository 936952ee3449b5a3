// Chooses the next tap from one look at the kitchen. It knows stations only by how they start and deliver, so it cooks
// in any kitchen.
#pragma once

#include <optional>
#include <string>

#include "foundation/config/LevelRules.h"
#include "playtest/bot/Jobs.h"

namespace zestora {

struct Move {
    std::string control;
    bool isDoubleTap = false;
};

class Cook {
public:
    Cook(const KitchenView& kitchenView, const Recipes& kitchenRecipes, ConditionKind levelCondition);

    // Nothing when it is best to wait.
    std::optional<Move> Choose() const;

private:
    using Station = KitchenView::Station;
    using Choice = std::optional<Move>;

    // In the order in which they are tried.
    Choice SaveFromBurning() const;
    Choice ServeImpatient() const;
    Choice StartCooking() const;
    Choice Serve() const;
    Choice BeginDish() const;
    Choice AddIngredient() const;
    Choice ClearBurned() const;
    Choice ClearBlockedPlate() const;
    Choice PutAway() const;
    Choice CookAhead() const;

    Choice HandOver(const Job& job) const;
    Choice AddTo(const Job& job, const KitchenView::Source& source) const;
    Choice MakeRoomFor(const Station& station) const;
    Choice TossSpare(const Station& station) const;

    // The plate that a tap would fill or add to, or kNone.
    int Target(const Station& station) const;
    int FirstTaker(const KitchenView::Source& source) const;
    int EmptyPlates(const Station& station) const;
    int PortionsComing(int ingredient) const;
    int LoadedRivals(const Station& station) const;
    bool HasSomething(const Station& station) const;
    bool CanStart(const Station& station) const;
    bool IsWorthStocking(const Station& station) const;

    const KitchenView& view;
    const Recipes& recipes;
    const ConditionKind condition;
    const Jobs jobs;
};

}  // namespace zestora
