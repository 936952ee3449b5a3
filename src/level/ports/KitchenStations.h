// What the level needs of the cooking stations.
#pragma once

namespace zestora {

class KitchenStations {
public:
    virtual ~KitchenStations() = default;

    // Every station whose food is done or burned goes back to work and completes afresh.
    virtual void OnSecondChance() = 0;
    // Every clock that is counting down to burning shows the anti-overcook sign instead.
    virtual void OnAntiOvercookActive() = 0;
};

}  // namespace zestora
