/*
 * Lets the player change their name, avatar and frame, and sign in or out. Build lays out the
 * portrait, the name field, one account button and two tabs that take turns filling the same grid
 * of cards. A chosen card calls back, which redraws the portrait, emits onChanged and refills the
 * tab. OnHide, LoginFB and SignOutFb finish the name edit before anything else, so a typed name is
 * not lost.
 */
#include "liveops/profile/AvtSelectPanelController.h"

#include <utility>

#include "engine/scene/Find.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/DatabaseController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "liveops/Tooltip.h"
#include "liveops/profile/PlayerProfile.h"
#include "liveops/profile/Portrait.h"
#include "liveops/profile/ProfileCards.h"
#include "platform/Device.h"

namespace zestora {
namespace {

constexpr int kNameLetters = 12;
constexpr float kPortraitSide = 400;
constexpr float kLeft = -380;
constexpr float kRight = 250;

}  // namespace

void AvtSelectPanelController::ShowChoice() {
    DrawPortrait(*portrait, kPortraitSide);
    Kit::Bump(*portrait);
    onChanged.Emit();
}

// Selecting the field empties it for a new name.
void AvtSelectPanelController::Update() {
    const bool hasFocus = userName->HasFocus();
    // The exchange stores the new focus and returns the old one, so the field is emptied only in
    // the frame in which the focus arrives. Emptying it on every focused frame would wipe each
    // letter as it is typed.
    if (!std::exchange(hadFocus, hasFocus) && hasFocus) userName->SetValue("");
}

// A field that was only touched does not wipe the name.
void AvtSelectPanelController::FinishNameEdit() {
    if (userName->Value().empty()) return userName->SetValue(PlayerProfile::Name());
    PlayerProfile::SetName(userName->Value());
    // Also reached when the panel is hidden with an unedited name, so listeners must cope with a
    // signal that brings no change.
    onChanged.Emit();
}

void AvtSelectPanelController::OnHide() {
    FinishNameEdit();
    Close();
}

void AvtSelectPanelController::LoginFB() {
    FinishNameEdit();
    // Without a connection the warning takes the place of the login, and the panel stays open.
    if (!Device::Instance().IsReachable()) return UIController::Instance().SpawnInternetWarning();
    DatabaseController::Instance().LoginWithFaceBook();
}

void AvtSelectPanelController::SignOutFb() {
    FinishNameEdit();
    // If Close refuses, the player stays signed in. The logout comes before the scene loads, so
    // the new menu starts without the old account.
    if (!Close()) return;
    DatabaseController::Instance().LogOutFacebook();
    SceneController::Instance().LoadScene(kMainMenuScene, false);
}

// --- Layout

void AvtSelectPanelController::Build() {
    Node& body = Frame(Tr("profile_title"), {1340, 880});
    Kit::Rays(body, {kLeft, 130}, 470, Color::Hex(0xffd98a));
    portrait = &body.AddChild("Portrait", {kLeft, 130});
    // Drawn directly and not through ShowChoice, because opening the panel changes nothing that
    // listeners should hear of.
    DrawPortrait(*portrait, kPortraitSide);

    userName = &Kit::Field(body, "PlayerName", Tr("profile_enter_name"), {kLeft, -150}, 440, kNameLetters);
    userName->SetValue(PlayerProfile::Name());
    userName->onSubmit.Connect(*this, [this] { FinishNameEdit(); });
    if (StoredLoginType() == LoginType::Facebook) {
        Kit::TextButton(body, "SignOut", Kit::Tone::Orange, Tr("account_sign_out"), {kLeft, -296},
                        [this] { SignOutFb(); });
    } else {
        Kit::TextButton(body, "SignIn", Kit::Tone::Blue, Tr("account_sign_in"), {kLeft, -296}, [this] {
            LoginFB();
        }).SetIcon("icons/cloud");
    }

    Kit::Tabs(body, {kRight, 284},
              {{"AvatarsTab", Tr("profile_avatars"), "icons/chef_hat"},
               {"FramesTab", Tr("profile_frames"), "icons/avatar_frame"}},
              [this](int tab) { tab == 0 ? AvtLayerSelect() : FrameLayerSelect(); });
    Kit::Box(body, "kit/inset", {kRight, -70}, {700, 604});
    cards = &Kit::Grid(body, {kRight, -70}, 3, {16, 16});
    tooltip = &body.Make<Tooltip>("Tooltip");
    // The first fill goes through ClearCards, which uses both the grid and the tooltip, so it must
    // come after they are made.
    AvtLayerSelect();
}

void AvtSelectPanelController::ClearCards() {
    // The tooltip belongs to the panel's body and not to the grid, so it would stay behind when
    // the cards go.
    tooltip->Hide();
    cards->DestroyChildren();
}

void AvtSelectPanelController::AvtLayerSelect() {
    // Refilling the tab makes every card anew from the current choice, and so also replaces the
    // card that made the call.
    const Callback onChosen = [this] {
        ShowChoice();
        AvtLayerSelect();
    };
    ClearCards();
    for (int id = 0; id < PlayerProfile::kAvatarCount; ++id)
        cards->Make<AvtSelectElement>("Card", id, *tooltip, onChosen);
}

// The next frame to be earned says how.
void AvtSelectPanelController::FrameLayerSelect() {
    const Callback onChosen = [this] {
        ShowChoice();
        FrameLayerSelect();
    };
    ClearCards();
    bool hasExplained = false;
    for (int id = 0; id < PlayerProfile::kFrameCount; ++id) {
        auto& card = cards->Make<FrameElement>("Card", id, *tooltip, onChosen);
        // The exchange runs only for a card that answers true, so the first such card explains
        // itself and later ones stay quiet. If frames 3 and 4 both answer true, only 3 does.
        if (card.IsShowInfo() && !std::exchange(hasExplained, true)) card.ShowInfo();
    }
}

}  // namespace zestora
