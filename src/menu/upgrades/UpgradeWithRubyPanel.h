// Offers to pay in rubies the gold that is missing for an upgrade.
#pragma once

#include "foundation/kit/Panel.h"
#include "menu/upgrades/UpgradeItem.h"

namespace zestora {

class KitButton;
class ProgressBar;

class UpgradeWithRubyPanel : public Panel {
public:
    // Paying starts the item's delivery, and then `onPaid` runs.
    UpgradeWithRubyPanel(UpgradeItem wanted, Callback onPaid) : item(wanted), aUpgradeUsingRuby(std::move(onPaid)) {}

    void OnClickUpgrade();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

private:
    void Build() override;
    void ShowPrice();

    UpgradeItem item;
    Callback aUpgradeUsingRuby;
    int ruby = 0;
    ProgressBar* goldAmount = nullptr;
    KitButton* payBtn = nullptr;
};

}  // namespace zestora
