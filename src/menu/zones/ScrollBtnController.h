// What the two arrows beside a horizontal list do.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class ScrollView;

// On the list's node.
class ScrollBtnController : public Component {
public:
    // `step` is a share of the whole way.
    explicit ScrollBtnController(ScrollView& list, float step = 1) : scrollRect(list), scrollDistance(step) {}

    void OnLeftScroll() { ScrollBy(-scrollDistance); }
    void OnRightScroll() { ScrollBy(scrollDistance); }

private:
    void ScrollBy(float share);

    ScrollView& scrollRect;
    float scrollDistance;
};

// A list of events is scrolled in the same way, by a step of its own.
using ScrollEventBtnController = ScrollBtnController;

}  // namespace zestora
