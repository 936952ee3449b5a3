/*
 * Brings the settings panel up to date whenever it is shown, and passes its taps on to the audio,
 * account, language, rating and gift code code. OnShow reads everything afresh, so the panel keeps
 * no settings of its own. Signing in and saving progress first check for a connection and show a
 * notice without one.
 */
#include "foundation/shell/settings/SettingPanelController.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Inputs.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/AccountKeys.h"
#include "foundation/online/account/DatabaseController.h"
#include "foundation/online/account/LoginPanelController.h"
#include "foundation/ports/GiftCodeEntry.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/Links.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/prompts/NoInternetPanel.h"
#include "foundation/shell/prompts/RateUsController.h"
#include "foundation/shell/settings/LanguagesPanel.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace zestora {

namespace {

constexpr int kGiftCodeLevel = 15;
constexpr double kRateUsDelay = 1.5;

}  // namespace

void SettingPanelController::OnShow() {
    DataController& data = DataController::Instance();
    const AudioController& audio = AudioController::Instance();
    musicSlider->SetSlideValue(audio.Music());
    sfxSlider->SetSlideValue(audio.SFX());
    vibrateSlider->SetSlideValue(audio.Vibration());
    // The gift code tile appears once the state of level 15 in chapter 1 is above 0.
    giftCodeButton->SetVisible(data.GetLevelState(1, kGiftCodeLevel) > 0);
    storeButton->SetDot(data.CheckVersion());
    testGroup->SetActive(data.IsTester());
    // A stored login of any type but Facebook shows the sign-in button.
    ShowAccount(StoredLoginType() == LoginType::Facebook);
    Open();
}

// Exactly one of the two buttons is visible after this call.
void SettingPanelController::ShowAccount(bool signedIn) {
    signInButton->SetVisible(!signedIn);
    signOutButton->SetVisible(signedIn);
}

void SettingPanelController::OnMusicSlideValueChanged(bool isOn) { AudioController::Instance().SetMusic(isOn); }

void SettingPanelController::OnSfxSlideValueChanged(bool isOn) { AudioController::Instance().SetSFX(isOn); }

void SettingPanelController::OnVibrateValueChanged(bool isOn) { AudioController::Instance().SetVibration(isOn); }

void SettingPanelController::OnClickLanguageBtn() { SpawnPanel<LanguagesPanel>(); }

void SettingPanelController::OnClickNewVersion() { OpenStorePage(); }

void SettingPanelController::OnLoginClick() {
    if (!Device::Instance().IsReachable())
        return UIController::Instance().SetUINoInternet(SpawnPanel<NoInternetPanel>());
    // Written before the login begins, so whatever the login sets off can already read it.
    // Offline, the return above leaves the key untouched.
    Preferences::Instance().SetInt(kAccountChangedKey, -1);
    DatabaseController::Instance().LoginWithFaceBook();
}

void SettingPanelController::OnClickSaveProcess() {
    if (!Device::Instance().IsReachable()) return UIController::Instance().SpawnInternetWarning();
    SpawnPanel<LoginPanelController>(LoginPanelController::Kind::Prompt);
}

void SettingPanelController::OnClickLogOut() {
    DatabaseController::Instance().LogOutFacebook();
    // The buttons switch at once, without waiting for the main menu to load.
    ShowAccount(false);
    SceneController::Instance().LoadScene(kMainMenuScene, false);
}

void SettingPanelController::OnClickRateUs() { RateUsController::Spawn(true); }

// Waits 1.5 seconds, then takes the same path as a tap on the rating tile.
void SettingPanelController::RateUs() {
    After(kRateUsDelay, [this] { OnClickRateUs(); });
}

void SettingPanelController::OnClickContactUs() {
    OpenFeedbackMail();
    Log::Debug("{} {}", Device::Instance().Model(), Device::Instance().UniqueId());
}

void SettingPanelController::OnClickGiftCodeBtn() {
    // Without a GiftCodeEntry to be found, the tap does nothing and the settings stay visible.
    if (auto* giftCodes = Find<GiftCodeEntry>()) {
        giftCodes->OpenGiftCodePanel();
        Run(StayHiddenWhileCovered());
    }
}

// Hides the panel without closing it, and shows it again when no other UI is current.
Task SettingPanelController::StayHiddenWhileCovered() {
    SetVisible(false);
    UIController& ui = UIController::Instance();
    // The first check comes a frame after hiding. Checked at once, this panel might still be the
    // current UI, and the wait would end before it began.
    do {
        co_await NextFrame();
    } while (IsOpen() && ui.GetCurrentUi() && ui.GetCurrentUi() != this);
    // A panel that was closed during the wait must not reappear.
    if (IsOpen()) SetVisible(true);
}

}  // namespace zestora
