// Glides a horizontal list to one of its items, until the player takes the list over. Add it to the list's node.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace zestora {

class ScrollView;

class ScrollSnapController : public Component {
public:
    explicit ScrollSnapController(ScrollView& scrolled) : list(scrolled) {}

    // Measures the items, which must have been laid out.
    void ReDstance();
    // By the name of the item's node. An unknown name moves nothing.
    void MoveToObject(const std::string& name);

private:
    void Update() override;

    ScrollView& list;
    std::map<std::string, float> goDistance;
    std::optional<float> target;
};

}  // namespace zestora
