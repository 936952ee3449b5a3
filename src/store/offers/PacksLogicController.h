// The main menu's button for the rotating pack that is live, with its countdown. The rotation moves on each time the
// menu starts.
#pragma once

#include <optional>

#include "store/offers/OfferPanel.h"
#include "store/offers/PackRotation.h"

namespace zestora {

class StoreButton;

class PackPanelController : public OfferPanel {
public:
    explicit PackPanelController(const RotatingOffer& offer);
};

class PacksLogicController : public Component, public Singleton<PacksLogicController> {
public:
    void OnClickOpenPackPanel();
    // Opens the starter pack, or else the live pack, if the player has not seen it for long enough.
    void CheckAndOpenPackPanel();

private:
    void Start() override;
    void Update() override;
    Task AttractAttention();

    std::optional<RotatingOffer> activePack;
    StoreButton* icon = nullptr;
};

}  // namespace zestora
