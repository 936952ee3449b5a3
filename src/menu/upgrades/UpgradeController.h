// The body of both upgrade tabs: the restaurant's machines or ingredients on shelves, and the selected one's way from
// payment through delivery to the claim.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "menu/upgrades/UpgradeItem.h"

namespace zestora {

class UpgradeBtnController;
class UpgradeCard;

class UpgradeController : public Component {
public:
    void OnSelectItem(UpgradeBtnController& button);
    const std::vector<UpgradeBtnController*>& Buttons() const { return buttons; }
    // Null only in a restaurant that has no item of this kind.
    const UpgradeItem* Selected() const;

    void OnClickUpgrade();
    void OnClickSpeedUpBtn();
    void OnClickFinishBtn();
    void OnClickFreeFinishBtn();
    // Opens the parcel of an item that has been paid for. Walkthroughs call it before the delivery is over.
    void OnClickClaim();

protected:
    explicit UpgradeController(UpgradeKind itemKind) : kind(itemKind) {}

    virtual void OnOpened() {}
    virtual void OnDeliveryStarted(const UpgradeItem& /*item*/) {}

    std::optional<UpgradeItem> freeFinishItem;

private:
    void Awake() override;
    void Start() override;
    void StockShelves();
    UpgradeBtnController& FirstChoice() const;
    Task RefreshEverySecond();
    void UpdateDisplayDeliveredTime();
    void UpdateDisplayAdsBtn();
    bool IsSelectedIn(UpgradePhase phase) const;
    void OnPaid(const UpgradeItem& item);
    void OnClaimed(UpgradeBtnController& claimed);

    UpgradeKind kind;
    std::vector<UpgradeBtnController*> buttons;
    UpgradeBtnController* current = nullptr;
    UpgradeCard* card = nullptr;
    int deliveredTime = 0;  // the remaining seconds on show, by which a finish is priced
    bool CanWatchAds = false;
    bool isLevelActive = false;
};

class IngredientUpgradeController : public UpgradeController {
public:
    IngredientUpgradeController() : UpgradeController(UpgradeKind::Ingredient) {}
};

}  // namespace zestora
