// Makes the stations, plates, holders and toppings of a kitchen from its description, and wires them by name.
#pragma once

#include "stations/kitchen/Kitchen.h"

namespace zestora {

class Machine;
class ServePlateController;
class TapArea;

class KitchenBuilder {
public:
    KitchenBuilder(Kitchen& target, Node& worktop, Node& clockCanvas);
    void Build();

private:
    // KitchenBuilder.cpp
    void AddPlates(const KitchenPlate& plate);
    ServePlateController& AddPlate(const KitchenPlate& plate, Node& node, int level);
    void AddSources();
    template <class Source>
    void AddSource(const KitchenPiece& piece, int ingredientId);
    // The parent of a piece's units. It bears the piece's name when that is not also its only unit's.
    Node& AddGroup(Node& parent, const KitchenPiece& piece);
    TapArea& AddTapArea(Node& node, const KitchenPiece& piece, Rect drawn);

    // KitchenBuilderStations.cpp
    void AddStation(const KitchenStation& station);
    Machine& AddUnit(const KitchenStation& station, Node& node, std::size_t index);
    void AddLook(const KitchenStation& station, Machine& machine);

    Kitchen& kitchen;
    const KitchenData& data;
    Node& stations;
    Node& plates;
    Node& sources;
    Node& canvasWorld;
};

}  // namespace zestora
