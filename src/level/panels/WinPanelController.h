// Closes a won level: reveals its rewards one by one, offers more gold for a video, and leads back to the main menu,
// which pays them.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class Rig;
class WinPiggyBank;

class WinPanelController : public Panel {
public:
    void Init(int rubyReward, int goldCollected, int xpReward, int comboGold);
    void OnHide() override { OnClickContinue(); }
    void OnClickContinue();

protected:
    void Build() override { openSound.clear(); }

private:
    struct RewardSlot {
        Node* icon = nullptr;
        Text* amount = nullptr;
    };

    Task Reveal();
    Task RevealReward(RewardSlot reward, double amountDelay);
    void OnClickShowRewardedVideo();
    Task OnEarnReward();
    int VideoBonus(int coins) const;

    // WinPanelLayout.cpp
    void Lay(bool canGetKey, int rubyReward, int goldCollected, int xpReward, int comboGold);
    RewardSlot AddSlot(Node& row, std::string_view picture, int amount);

    float winCoinCoefficient = 1;  // the share of the gold that the video adds
    bool isOnClickContinue = false;

    Rig* figure = nullptr;
    Node* endPanelFrame = nullptr;  // the cards of the rewards
    WinPiggyBank* piggyBank = nullptr;
    RewardSlot key, ruby, exp, gold;
    Node* comboBonus = nullptr;
    KitButton* videoRewardBtn = nullptr;
    KitButton* continueBtn = nullptr;
};

}  // namespace zestora
