// A box of a raw ingredient. A tap loads it into the first of its stations that is free.
#pragma once

#include <vector>

#include "stations/sources/IngredientSource.h"

namespace zestora {

class Machine;

class IngredientHolder final : public IngredientSource {
public:
    using IngredientSource::IngredientSource;

    std::vector<Machine*> machines;

private:
    void Give() override;
};

}  // namespace zestora
