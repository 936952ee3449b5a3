// The pop-ups that stand between the player and a restaurant or a zone.
#pragma once

#include <optional>

#include "foundation/kit/Panel.h"

namespace zestora {

// Tells how many keys a locked restaurant needs or, of one that is not configured, that it is coming soon.
class RestaurantUnlockPanel : public Panel {
public:
    explicit RestaurantUnlockPanel(int restaurant) : chapter(restaurant) {}

private:
    void Build() override;

    int chapter;
};

// Offers the way to the next zone or, given none, tells why it is still closed.
class ZoneUnlockPanelController : public Panel {
public:
    explicit ZoneUnlockPanelController(std::optional<int> nextZone) : zoneIndex(nextZone) {}

    void OnClickGo();

private:
    void Build() override;

    std::optional<int> zoneIndex;
};

}  // namespace zestora
