// A clipped window onto longer content, with inertia, soft ends, snapping and the mouse wheel.
#pragma once

#include <functional>
#include <optional>

#include "engine/input/TapTarget.h"

namespace zestora {

class ScrollView : public TapTarget {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis scrollAxis = Axis::Vertical) : axis(scrollAxis) {}

    // Its origin is the middle of the window's top edge (or left edge); children go down (or right) from there.
    Node& Content() const { return *content; }
    // Without a set length, the content's own size counts, as a Layout on it keeps it.
    void SetLength(float contentLength) { length = contentLength; }

    // How far the content is scrolled from its start.
    float Offset() const { return offset; }
    float MaxOffset() const;
    void SetOffset(float distance);
    void ScrollTo(float distance);
    // Scrolls just far enough to show a node of the content.
    void Reveal(const Node& node);
    bool IsMoving() const { return dragging || goal || velocity != 0; }

    // Shows `count` cells, each `pitch` long, keeping nodes only for those in view. `fill` builds cell `index`
    // in an emptied node. Calling it again rebuilds the cells.
    void SetCells(int count, float pitch, std::function<void(Node& cell, int index)> fill);

    Axis axis;
    // When above zero, the view comes to rest on multiples of this.
    float snapPitch = 0;
    Signal<float> onScrolled;
    // The multiple that a drag or the wheel is heading for.
    Signal<int> onSnap;

private:
    struct Cell {
        Node* node;
        int index;
    };

    void Awake() override;
    void Update() override;
    void OnPress(Vec2 /*point*/) override { velocity = 0; }
    bool TakesDrag(Vec2 movement) const override;
    void OnDrag(Vec2 point, Vec2 movement) override;
    void OnDragEnd() override;
    bool OnWheel(float notchesUp) override;

    float Along(Vec2 extent) const { return axis == Axis::Vertical ? extent.y : extent.x; }
    Vec2 Forward() const { return axis == Axis::Vertical ? Vec2(0, -1) : Vec2(1, 0); }
    void SnapNear(float distance);
    void Show(float distance);
    void RecycleCells();

    Node* content = nullptr;
    std::optional<float> length;
    std::optional<float> goal;
    float offset = 0;
    float offsetLastFrame = 0;
    float velocity = 0;
    bool dragging = false;

    std::vector<Cell> cells;
    std::function<void(Node&, int)> fillCell;
    int cellCount = 0;
    float cellPitch = 0;
};

}  // namespace zestora
