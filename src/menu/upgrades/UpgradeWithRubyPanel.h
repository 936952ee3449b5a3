// Offers to pay in rubies the gold that is missing for an upgrade.
#pragma once

#include <string>

#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class ProgressBar;

class UpgradeWithRubyPanel : public Panel {
public:
    // `onPaid` starts the delivery; `spendName` is the upgrade's name for analytics.
    UpgradeWithRubyPanel(int price, Callback onPaid, std::string spendName);

    void OnClickUpgrade();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

private:
    void Build() override;
    void ShowPrice();

    int upgradeGold;
    Callback aUpgradeUsingRuby;
    std::string upgradeDestination;
    int ruby = 0;
    ProgressBar* goldAmount = nullptr;
    KitButton* payBtn = nullptr;
};

}  // namespace zestora
