// The street of one zone: its restaurants as a carousel in front of its scenery.
#pragma once

#include <vector>

#include "menu/street/Carousel.h"

namespace zestora {

class RestaurantButton;
class Scenery;

class RestaurantCollection : public Carousel {
public:
    explicit RestaurantCollection(int zoneIndex) : zone(zoneIndex) {}

    // Null for a restaurant of another zone.
    RestaurantButton* GetRestaurantById(int resIndex) const;
    // Brings the card after that restaurant's to the middle; after a later zone's restaurant, the last card.
    void SelectAfter(int restaurant);

private:
    void Awake() override;
    void Start() override;
    void OnScroll(float progress) override;
    void OnSelectionChange() override;
    Task IntroduceZone();

    int zone;
    Scenery* scenery = nullptr;
    std::vector<RestaurantButton*> restaurantButtons;
};

}  // namespace zestora
