/*
 * Rebuilds the whole portrait from the stored choices: the picture, then the frame, then the
 * effects. A changed choice therefore shows only after another call.
 */
#include "liveops/profile/Portrait.h"

#include "foundation/kit/Kit.h"
#include "foundation/online/account/ProfilePicController.h"
#include "liveops/profile/PlayerProfile.h"

namespace zestora {
namespace {

// With a side of 300 the picture is 200 wide, and the frame takes the full 300.
constexpr float kPictureShare = 200.f / 300;

}  // namespace

void DrawPortrait(Node& node, float side) {
    node.DestroyChildren();
    Node& picture = node.AddChild("Picture").Sized(Vec2(side * kPictureShare));
    if (PlayerProfile::ShowsProfilePicture()) {
        picture.Add<ProfilePicController>();
    } else {
        picture.Add<Sprite>(PlayerProfile::AvatarPicture(PlayerProfile::Avatar()), Sprite::Mode::Fit);
    }

    Node& frame = Kit::Icon(node, PlayerProfile::FramePicture(PlayerProfile::Frame()), {}, side).GetNode();
    frame.name = "Frame";
    // Frame 0 stays still, without pulse or sparkles.
    if (PlayerProfile::Frame() == 0) return;
    Kit::Pulse(frame, 0.025f, 2);
    Kit::Sparkles(node, {}, Vec2(side * 0.85f));
}

}  // namespace zestora
