// The chef at the bottom of the screen with her speech bubble. She stands where she hides least of what matters.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "tutorials/overlay/Advice.h"

namespace zestora {

// Its node must fill the view.
class ChefSpeech : public Component {
public:
    explicit ChefSpeech(Advice spoken) : advice(std::move(spoken)) {}

    // Comes in at the first call, and later moves only when that uncovers a good deal. The first place matters most.
    void KeepClearOf(const std::vector<Rect>& places);

private:
    struct Stand {
        float side;    // -1 left, 1 right
        bool isAbove;  // the bubble is over her head, not beside it
        bool operator==(const Stand&) const = default;
    };

    Rect ChefRect(Stand at) const;
    Rect BubbleRect(Stand at) const;
    float AreaHidden(Stand at, const std::vector<Rect>& places) const;
    void Build();
    void BuildBubble();

    Advice advice;
    std::optional<Stand> stand;
    Vec2 builtForView{0, 0};
};

}  // namespace zestora
