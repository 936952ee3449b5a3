// A source of a topping. A tap adds it to the first dish that takes it; when none does, a hop shows what is missing.
#pragma once

#include <vector>

#include "stations/sources/IngredientSource.h"

namespace zestora {

class IngredientHolder;
class ServePlateController;

class ToppingIngredient : public IngredientSource {
public:
    using IngredientSource::IngredientSource;

    std::vector<ServePlateController*> plates;
    std::vector<ToppingIngredient*> priorityIngredient;  // the toppings that must go on first
    IngredientHolder* ingredientHolder = nullptr;

    void CookingWarning() { Pulse(); }

private:
    void Give() override;
    // The hint of a topping that waits for no other.
    virtual void HintAtPlates();
};

// A side dish that is laid beside the main one. Its only hint is the toppings that must go on first.
class AsparagusIngredientPlate final : public ToppingIngredient {
public:
    using ToppingIngredient::ToppingIngredient;

private:
    void HintAtPlates() override {}
};

}  // namespace zestora
