// Turns the text of a kitchen file into KitchenData, filling in what the author may leave out.
#pragma once

#include <set>

#include "stations/kitchen/DataEntry.h"
#include "stations/kitchen/KitchenData.h"

namespace zestora {

class KitchenReader {
public:
    KitchenReader(std::string_view text, const std::string& file);
    KitchenData Read();

private:
    // KitchenReader.cpp
    void ReadDecor(const DataEntry& entry);
    void ReadIngredient(const DataEntry& entry);
    void ReadDishes();
    void AddFood(const DataEntry& entry, KitchenFood food);
    int IngredientId(const DataEntry& name) const;
    std::string InAtlas(const std::string& picture) const;
    std::string Picture(const DataEntry& entry, const std::string& key) const;

    // KitchenReaderPieces.cpp. A piece is read after the pieces that it may name.
    void ReadPiece(const DataEntry& entry, KitchenPiece& piece);
    void ReadPlate(const DataEntry& entry);
    void ReadStation(const DataEntry& entry);
    StationLook ReadLook(const DataEntry& entry, const KitchenStation& station) const;
    void AdoptPlates(const KitchenStation& station);
    void ReadHolder(const DataEntry& entry);
    void ReadToppings();

    DataEntry root;
    DataEntry styles;
    std::string atlas;
    std::set<std::string> names;
    KitchenData kitchen;
};

}  // namespace zestora
