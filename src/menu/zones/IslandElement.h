// A zone as an island, with its name and either its keys or a lock.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace zestora {

class IslandElement : public Component {
public:
    static constexpr Vec2 kSize{600, 680};

    IslandElement(int zone, Callback onTap) : zoneIndex(zone), onClick(std::move(onTap)) {}

    static std::string Picture(int zone);
    static bool IsUnlocked(int zone);
    // Covers the node's rectangle with water and waves.
    static void AddSea(Node& area);

private:
    void Awake() override;

    int zoneIndex;
    Callback onClick;
};

}  // namespace zestora
