/*
 * Draws the profile's cards and handles their taps. ProfileCard holds the common path, while the
 * avatar and frame classes supply the lock test, the choice and the unlocking text. Awake draws a
 * card once, from the state at that moment; a tap asks for the lock again, then either shows the
 * tooltip or stores the choice and calls onChosen. A card does not redraw itself, so its tick
 * moves only when the cards are built again.
 */
#include "liveops/profile/ProfileCards.h"

#include <algorithm>

#include "foundation/kit/Kit.h"
#include "liveops/Tooltip.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "liveops/profile/PlayerProfile.h"

namespace zestora {
namespace {

constexpr double kToolTipSeconds = 2.5;
constexpr double kBeforeInfo = 2;
constexpr double kInfoSeconds = 2;

}  // namespace

void ProfileCard::OnClick() {
    if (!IsUnlocked()) return ShowToolTip(kToolTipSeconds);
    Choose();
    // Comes after Choose, so that a listener already reads the new choice from PlayerProfile.
    onChosen();
}

void ProfileCard::ShowToolTip(double seconds) const { tooltip.Show(GetNode(), HowToUnlock(), seconds); }

void ProfileCard::SetUpData(const char* kind, Vec2 size, const std::string& picture, bool isChosen) {
    const std::string name = fmt::format("{}{}", kind, id);
    Node& face = Kit::BlankButton(GetNode().Sized(size), name, {}, size, [this] { OnClick(); }).Face();
    Kit::Box(face, !IsUnlocked() ? "kit/card_grey" : isChosen ? "kit/card_green" : "kit/card_plain", {}, size);
    // The smaller limit wins: a 206 by 176 card gives min(198, 144) = 144, a 206 by 240 card
    // min(198, 208) = 198.
    Sprite& icon = Kit::Icon(face, picture, {0, 2}, std::min(size.x - 8, size.y - 32));

    const Vec2 corner{size.x / 2 - 32, 34 - size.y / 2};
    if (!IsUnlocked()) {
        icon.color = Color::Hex(0xb9b2b8);
        Kit::Icon(face, "icons/lock", corner, 68);
    } else if (isChosen) {
        Kit::Icon(face, "icons/tick", corner, 72);
    }
}

// --- Avatars

void AvtSelectElement::Awake() {
    // Avatar() returns a valid id even while the account's picture is shown, so without the first
    // test an avatar would be ticked that the player does not see.
    const bool isChosen = !PlayerProfile::ShowsProfilePicture() && id == PlayerProfile::Avatar();
    SetUpData("Avatar", {206, 176}, PlayerProfile::AvatarPicture(id), isChosen);
}

bool AvtSelectElement::IsUnlocked() const { return PlayerProfile::HasAvatar(id); }
void AvtSelectElement::Choose() const { PlayerProfile::ChooseAvatar(id); }

Phrase AvtSelectElement::HowToUnlock() const {
    return Tr("profile_avatar_locked", Language::Get(fmt::format("res_name_{}", id)));
}

// --- Frames

void FrameElement::Awake() {
    SetUpData("Frame", {206, 240}, PlayerProfile::FramePicture(id), id == PlayerProfile::Frame());
}

bool FrameElement::IsUnlocked() const { return PlayerProfile::HasFrame(id); }
void FrameElement::Choose() const { PlayerProfile::ChooseFrame(id); }

// There are more frames than zones, and nobody should be sent to a pass that does not exist.
Phrase FrameElement::HowToUnlock() const {
    return id <= GoldPassGate::kPassCount ? Tr("profile_frame_locked", id) : Tr("res_comming_soon");
}

void FrameElement::ShowInfo() {
    After(kBeforeInfo, [this] { ShowToolTip(kInfoSeconds); });
}

}  // namespace zestora
