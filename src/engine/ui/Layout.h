// Keeps a node's active children in a row, a column or a grid, by their sizes, and sizes the node to hold them.
#pragma once

#include "engine/gfx/Graphic.h"

namespace zestora {

class Layout : public Graphic {
public:
    static constexpr int kRow = 0;
    static constexpr int kColumn = 1;

    // `columnCount` is kRow, kColumn or a grid's width. Every line is centred.
    explicit Layout(int columnCount = kRow, Vec2 cellGap = {}) : columns(columnCount), gap(cellGap) {}

    // Happens by itself every frame; call it to read the places straight after adding children.
    void Arrange();

    int columns;
    Vec2 gap;
    // Which point of the block stays on the node: Anchor::Top makes it grow downwards.
    Vec2 pivot{0, 0};
    // A grid's short last line starts at the left in place of being centred.
    bool leftAligned = false;

private:
    void Update() override { Arrange(); }
    void Pose() override { Arrange(); }
};

}  // namespace zestora
