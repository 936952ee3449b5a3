// The visible graphics of a node tree, from the farthest to the nearest.
#pragma once

#include <vector>

#include "engine/gfx/Graphic.h"
#include "engine/scene/Node.h"

namespace zestora {

class DrawList {
public:
    struct Item {
        Graphic* graphic;
        DrawState state;
    };

    void Collect(Node& root);
    const std::vector<const Item*>& Items() const { return sorted; }

private:
    struct Entry : Item {
        Layer layer;
        float depth;
    };
    void Visit(Node& node, const DrawState& inherited, Layer layer, float depth);

    std::vector<Entry> entries;
    std::vector<const Item*> sorted;
};

}  // namespace zestora
