// A row of cards that the player drags past the middle of the view; it always comes to rest on one of them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace zestora {

class ScrollView;

class Carousel : public Component {
public:
    static constexpr float kPitch = 640;  // from the middle card to its neighbours

    // Scrolls the card to the middle. Does nothing for the selected card or for an index that has none.
    void SelectCell(int index);
    int SelectedIndex() const { return selectedIndex; }

protected:
    void Awake() override;
    // Adds an empty card after the others. Its origin is its foot, which stays at the height `footY`.
    Node& AddCell(std::string name, float footY);
    // `progress` runs from 0 at the first card to 1 at the last.
    virtual void OnScroll(float /*progress*/) {}
    virtual void OnSelectionChange() {}

private:
    void Update() override;
    void OnScrollValueChange(float offset);
    void UpdatePosition(float position);
    void UpdateSelection(int index);
    int LastIndex() const { return static_cast<int>(pool.size()) - 1; }

    ScrollView* scroller = nullptr;
    std::vector<Node*> pool;
    int selectedIndex = -1;
};

}  // namespace zestora
