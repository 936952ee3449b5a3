// The piggy bank beside the win panel: a win drops rubies into it, and a full one can be taken and broken there.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class WinPiggyBank : public Component {
public:
    // Stores this win's rubies and shows them going in. Does nothing while the player has no piggy bank.
    Task AddWinBonus();

private:
    Task ShowFilling(int bonus);
    void ShowFull();
    void OnBuyPiggyBankInGame(int rubies);
};

}  // namespace zestora
