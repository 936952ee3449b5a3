// The main menu's settings: the three switches, the account, the language, the ways to reach the makers and, for
// testers, the developer group.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class SliderController;

class SettingPanelController : public Panel {
public:
    void OnShow() override;

    static void OnMusicSlideValueChanged(bool isOn);
    static void OnSfxSlideValueChanged(bool isOn);
    static void OnVibrateValueChanged(bool isOn);
    static void OnClickLanguageBtn();
    static void OnClickNewVersion();
    void OnLoginClick();
    void OnClickLogOut();
    void OnClickSaveProcess();
    void OnClickRateUs();
    void RateUs();  // the same, a little later
    void OnClickContactUs();
    void OnClickGiftCodeBtn();

private:
    void Build() override;
    void BuildSwitches(Node& body);
    void BuildButtons(Node& body);
    void ShowAccount(bool signedIn);
    Task StayHiddenWhileCovered();

    SliderController* musicSlider = nullptr;
    SliderController* sfxSlider = nullptr;
    SliderController* vibrateSlider = nullptr;
    KitButton* signInButton = nullptr;
    KitButton* signOutButton = nullptr;
    KitButton* storeButton = nullptr;
    KitButton* giftCodeButton = nullptr;
    Node* testGroup = nullptr;
};

}  // namespace zestora
