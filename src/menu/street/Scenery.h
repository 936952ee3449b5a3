// A zone's landscape: sky, clouds, the aeroplane, and layers that slide past the slower the further away they are.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zestora {

class AirPlaneAnimationController;

class Scenery : public Component {
public:
    explicit Scenery(int zoneIndex) : zone(zoneIndex) {}

    // `progress` runs from 0 at the street's near end to 1 at its far end.
    void Scroll(float progress);

private:
    struct Environment {
        Node* node;
        float pace;  // as a share of the pavement's
    };

    void Awake() override;
    void AddSky(const std::string& atlas);
    Node& AddEnvironment(float pace);
    void AddStrip(const std::string& picture, float tileWidth, float pace);

    int zone;
    std::vector<Environment> environments;
    AirPlaneAnimationController* plane = nullptr;
};

}  // namespace zestora
