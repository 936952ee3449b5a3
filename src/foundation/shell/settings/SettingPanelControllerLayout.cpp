/*
 * Lays out the settings panel: three switches in a row, a grid of tiles beneath them, the version
 * label, and the testers' group to the left. Along the way it stores the pointers that OnShow and
 * ShowAccount use without a null check, so Build has to finish before either runs. Visibility is
 * not decided here.
 */
#include "foundation/shell/settings/SettingPanelController.h"

#include "foundation/kit/Kit.h"
#include "foundation/shell/EnableVersionApp.h"
#include "foundation/shell/settings/DeveloperGroup.h"

namespace zestora {

namespace {

// Returns the switch and not the card around it, because OnShow sets the switch's value later.
SliderController& SwitchCard(Node& row, const char* name, const char* icon, Phrase label,
                             std::function<void(bool)> onChanged) {
    Node& card = Kit::Card(row, {}, {330, 216});
    Kit::Icon(card, icon, {-100, -32}, 96);
    Kit::Label(card, std::move(label), {0, 62}, {296, 52}, Kit::Ink(36));
    return Kit::Switch(card, name, {54, -32}, std::move(onChanged));
}

KitButton& Tile(Node& grid, const char* name, Kit::Tone tone, const char* icon, Phrase label, Callback onClick) {
    KitButton& button = Kit::BlankButton(grid, name, {}, {330, 116}, std::move(onClick)).SetTone(tone);
    TextStyle style = Kit::OnTone(tone, 32);
    // Lets a long translation break onto another line within the label's width of 216.
    style.wrap = true;
    Kit::Icon(button.Face(), icon, {-110, 5}, 76);
    // Around the tile's middle the icon covers -148 to -72 and the label -66 to 150, so they do
    // not overlap.
    Kit::Label(button.Face(), std::move(label), {42, 5}, {216, 88}, style);
    return button;
}

}  // namespace

void SettingPanelController::Build() {
    Node& body = Frame(Tr("settings_title"), {1170, 840});
    BuildSwitches(body);
    BuildButtons(body);
    Kit::Label(body, {}, {0, -352}, {600, 40}, Kit::Ink(26)).GetNode().Add<EnableVersionApp>();
    // The sheet is 350 wide, so its right edge is at -770 + 175 = -595. The frame's left edge is
    // at -585, which leaves a gap of 10.
    testGroup = &body.AddChild("TestGroup", {-770, 0});
    testGroup->Add<DeveloperGroup>();
}

void SettingPanelController::BuildSwitches(Node& body) {
    // Three cards and two gaps take 3 * 330 + 2 * 20 = 1030 of the frame's 1170.
    Node& row = Kit::Row(body, {0, 218}, 20);
    musicSlider = &SwitchCard(row, "Music", "icons/music", Tr("settings_music"), OnMusicSlideValueChanged);
    sfxSlider = &SwitchCard(row, "Sound", "icons/sound", Tr("settings_sound"), OnSfxSlideValueChanged);
    vibrateSlider = &SwitchCard(row, "Vibration", "icons/vibration", Tr("settings_vibration"), OnVibrateValueChanged);
}

void SettingPanelController::BuildButtons(Node& body) {
    using Kit::Tone;
    Node& grid = Kit::Grid(body, {0, -118}, 3);
    // Both account tiles are built, and ShowAccount switches between them later.
    signInButton =
        &Tile(grid, "SignIn", Tone::Green, "icons/customer", Tr("settings_sign_in"), [this] { OnLoginClick(); });
    signOutButton =
        &Tile(grid, "SignOut", Tone::Red, "icons/exit", Tr("settings_sign_out"), [this] { OnClickLogOut(); });
    Tile(grid, "SaveProgress", Tone::Green, "icons/cloud", Tr("settings_save_progress"),
         [this] { OnClickSaveProcess(); });
    Tile(grid, "Language", Tone::Orange, "icons/globe", Tr("language_title"), OnClickLanguageBtn);
    Tile(grid, "RateUs", Tone::Blue, "icons/star", Tr("rate_title"), [this] { OnClickRateUs(); });
    Tile(grid, "ContactUs", Tone::Blue, "icons/mail", Tr("settings_contact"), [this] { OnClickContactUs(); });
    storeButton = &Tile(grid, "NewVersion", Tone::Blue, "icons/upgrade", Tr("settings_updates"), OnClickNewVersion);
    // Being last, this tile leaves no hole between the others while it is hidden.
    giftCodeButton =
        &Tile(grid, "GiftCode", Tone::Purple, "icons/gift", Tr("settings_gift_code"), [this] { OnClickGiftCodeBtn(); });
}

}  // namespace zestora
