// The offer of the full piggy bank, which the win panel can open.
#pragma once

namespace zestora {

class PiggyBankOffer {
public:
    virtual ~PiggyBankOffer() = default;

    // When the player takes it, the offer calls WinPanelController::OnBuyPiggyBankInGame.
    virtual void OpenFullPiggyBank(int rubies) = 0;
};

}  // namespace zestora
