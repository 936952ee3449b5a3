/*
 * Measures the active children line by line, sizes the node to the whole block, then walks the
 * same lines again to place each child by its centre. The second pass needs the block's full size,
 * because the pivot decides where the block hangs.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <span>

#include "engine/scene/Node.h"

namespace zestora {
namespace {

Vec2 LineSize(std::span<Node* const> line, float gap) {
    // Starting one gap short cancels the gap added after the last cell: widths 10 and 20 with gap
    // 5 give -5 + 15 + 25 = 35.
    Vec2 size{-gap, 0};
    for (const Node* cell : line) size = {size.x + cell->size.x + gap, std::max(size.y, cell->size.y)};
    return size;
}

}  // namespace

void Layout::Arrange() {
    std::vector<Node*> cells = GetNode().Children();
    std::erase_if(cells, [](const Node* cell) { return !cell->IsActiveSelf(); });
    // In an empty row this is zero, but then neither loop runs.
    const std::size_t perLine = columns == kRow ? cells.size() : columns;
    const auto lineFrom = [&](std::size_t first) {
        return std::span(cells).subspan(first, std::min(perLine, cells.size() - first));
    };

    Vec2 block{0, cells.empty() ? 0 : -gap.y};
    for (std::size_t first = 0; first < cells.size(); first += perLine) {
        const Vec2 line = LineSize(lineFrom(first), gap.x);
        block = {std::max(block.x, line.x), block.y + line.y + gap.y};
    }
    GetNode().size = block;

    // With pivot (0, 1) and a block 100 high, the centre lies at -50 and the top at 0.
    const Vec2 centre = -pivot * block * 0.5f;
    float top = centre.y + block.y / 2;
    for (std::size_t first = 0; first < cells.size(); first += perLine) {
        const Vec2 line = LineSize(lineFrom(first), gap.x);
        float left = centre.x - (leftAligned ? block.x : line.x) / 2;
        for (Node* cell : lineFrom(first)) {
            cell->position = {left + cell->size.x / 2, top - line.y / 2};
            left += cell->size.x + gap.x;
        }
        top -= line.y + gap.y;
    }
}

}  // namespace zestora
