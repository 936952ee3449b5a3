// The piggy bank's button in the main menu: shows how full the bank is, and empties it when its time has run out.
#pragma once

#include "engine/scene/Component.h"
#include "liveops/piggy/PiggyBankData.h"

namespace zestora {

class KitButton;
class ProgressBar;

class PiggyBankController : public Component {
public:
    void OnClickPiggyBtn();
    Node& Control() const;

private:
    void Awake() override;
    void Start() override;
    Task Display();
    void Refresh();
    void OnBuyPiggyBank(int rubies);

    PiggyBank tier;
    KitButton* piggyBtn = nullptr;
    ProgressBar* progress = nullptr;
};

}  // namespace zestora
