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
#include "platform/Device.h"

namespace zestora {
namespace {

constexpr double kToolTipSeconds = 2.5;
constexpr int kNameLetters = 12;
constexpr float kPortraitSide = 400;
constexpr float kLeft = -380;
constexpr float kRight = 250;

}  // namespace

const AvtSelectPanelController::Collection AvtSelectPanelController::kAvatars{
    .name = "Avatar",
    .count = PlayerProfile::kAvatarCount,
    .cardSize = {206, 176},
    .isUnlocked = PlayerProfile::HasAvatar,
    .isChosen = [](int id) { return !PlayerProfile::ShowsProfilePicture() && id == PlayerProfile::Avatar(); },
    .choose = PlayerProfile::ChooseAvatar,
    .picture = PlayerProfile::AvatarPicture,
    .howToUnlock = [](int id) { return Tr("profile_avatar_locked", Language::Get(fmt::format("res_name_{}", id))); },
};

const AvtSelectPanelController::Collection AvtSelectPanelController::kFrames{
    .name = "Frame",
    .count = PlayerProfile::kFrameCount,
    .cardSize = {206, 240},
    .isUnlocked = PlayerProfile::HasFrame,
    .isChosen = [](int id) { return id == PlayerProfile::Frame(); },
    .choose = PlayerProfile::ChooseFrame,
    .picture = PlayerProfile::FramePicture,
    .howToUnlock = [](int id) { return Tr("profile_frame_locked", id); },
};

void AvtSelectPanelController::OnClickCard(const Collection& collection, int id, const Node& card) {
    if (!collection.isUnlocked(id)) return tooltip->Show(card, collection.howToUnlock(id), kToolTipSeconds);
    collection.choose(id);
    ShowCollection(collection);
    DrawPortrait(*portrait, kPortraitSide);
    Kit::Bump(*portrait);
    onChanged.Emit();
}

// Selecting the field empties it for a new name.
void AvtSelectPanelController::Update() {
    const bool hasFocus = userName->HasFocus();
    if (!std::exchange(hadFocus, hasFocus) && hasFocus) userName->SetValue("");
}

// A field that was only touched does not wipe the name.
void AvtSelectPanelController::FinishNameEdit() {
    if (userName->Value().empty()) return userName->SetValue(PlayerProfile::Name());
    PlayerProfile::SetName(userName->Value());
    onChanged.Emit();
}

void AvtSelectPanelController::OnHide() {
    FinishNameEdit();
    Close();
}

void AvtSelectPanelController::LoginFB() {
    FinishNameEdit();
    if (!Device::Instance().IsReachable()) return UIController::Instance().SpawnInternetWarning();
    DatabaseController::Instance().LoginWithFaceBook();
}

void AvtSelectPanelController::SignOutFb() {
    FinishNameEdit();
    if (!Close()) return;
    DatabaseController::Instance().LogOutFacebook();
    SceneController::Instance().LoadScene(kMainMenuScene, false);
}

// --- Layout

void AvtSelectPanelController::Build() {
    Node& body = Frame(Tr("profile_title"), {1340, 880});
    Kit::Rays(body, {kLeft, 130}, 470, Color::Hex(0xffd98a));
    portrait = &body.AddChild("Portrait", {kLeft, 130});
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
              [this](int tab) { ShowCollection(tab == 0 ? kAvatars : kFrames); });
    Kit::Box(body, "kit/inset", {kRight, -70}, {700, 604});
    cards = &Kit::Grid(body, {kRight, -70}, 3, {16, 16});
    tooltip = &body.Make<Tooltip>("Tooltip");
    ShowCollection(kAvatars);
}

void AvtSelectPanelController::ShowCollection(const Collection& collection) {
    tooltip->Hide();
    cards->DestroyChildren();
    for (int id = 0; id < collection.count; ++id) AddCard(collection, id);
}

void AvtSelectPanelController::AddCard(const Collection& collection, int id) {
    const Vec2 size = collection.cardSize;
    const bool isLocked = !collection.isUnlocked(id);
    const bool isChosen = !isLocked && collection.isChosen(id);
    KitButton& card = Kit::BlankButton(*cards, fmt::format("{}{}", collection.name, id), {}, size, {});
    card.onClick = [this, &collection, id, &card] { OnClickCard(collection, id, card.GetNode()); };

    Node& face = card.Face();
    Kit::Box(face, isLocked ? "kit/card_grey" : isChosen ? "kit/card_green" : "kit/card_plain", {}, size);
    Sprite& picture = Kit::Icon(face, collection.picture(id), {0, 2}, std::min(size.x - 8, size.y - 32));
    const Vec2 corner{size.x / 2 - 32, 34 - size.y / 2};
    if (isLocked) {
        picture.color = Color::Hex(0xb9b2b8);
        Kit::Icon(face, "icons/lock", corner, 68);
    }
    if (isChosen) Kit::Icon(face, "icons/tick", corner, 72);
}

}  // namespace zestora
