// Shares out what is in the kitchen among the orders: which plate or station is meant for which, and what is spare.
#pragma once

#include <vector>

#include "playtest/bot/KitchenView.h"

namespace zestora {

struct Job : KitchenView::Order {
    int plate = KitchenView::kNone;    // on which its dish lies, whole or begun
    int station = KitchenView::kNone;  // or the one that will hand it over

    bool IsBegun() const { return plate != KitchenView::kNone || station != KitchenView::kNone; }
};

class Jobs {
public:
    Jobs(const KitchenView& kitchenView, const Recipes& kitchenRecipes);

    // The most pressing first.
    const std::vector<Job>& All() const { return jobs; }
    // Null when nobody waits for what is on the plate.
    const Job* On(int plate) const;
    // The ingredients that the job still needs.
    std::vector<int> Missing(const Job& job) const;
    // Adding the ingredient to the plate leaves something of which the dish can still be made there.
    bool Advances(int plate, int ingredient, int dish) const;

private:
    void TakeFinished(Job& job);
    void TakeBegun(Job& job);
    bool CanFinish(int plate, int food, int dish) const;
    bool Reaches(int ingredient, int plate) const;

    const KitchenView& view;
    const Recipes& recipes;
    std::vector<Job> jobs;
};

}  // namespace zestora
