/*
 * Builds one of two notices, going by the login type stored at the time the panel is built. The
 * signed-in one shows the profile picture and offers to sign out, while the other can only be
 * closed. Signing out closes the panel and leaves the rest to DatabaseController.
 */
#include "foundation/online/account/LogOutController.h"

#include "foundation/kit/Kit.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/DatabaseController.h"
#include "foundation/online/account/ProfilePicController.h"

namespace zestora {
namespace {

// Both notices share these measures, so picture, text and buttons keep their places whichever is
// shown.
const Vec2 kSize{920, 720};
const Vec2 kPicturePlace{0, 135};
const Vec2 kTextPlace{0, -78};
const Vec2 kTextBox{780, 150};
const Vec2 kButtonsPlace{0, -236};

}  // namespace

void LogOutController::OnClickLogOut() {
    if (Close()) DatabaseController::Instance().LogOutFacebook();
}

void LogOutController::Build() {
    stacked = false;
    StoredLoginType() == LoginType::Facebook ? BuildSignedIn() : BuildSignedOut();
}

void LogOutController::BuildSignedIn() {
    Node& body = Frame(Tr("account_signed_in_title"), kSize, Kit::Tone::Green);
    Kit::Glow(body, kPicturePlace, 460);
    // Portrait, frame and tick hang from one node and are placed relative to it. The tick's {104,
    // -84} is thus {104, 51} in the body.
    Node& picture = body.AddChild("Picture", kPicturePlace);
    // The component loads the picture itself when its node is shown, so nothing has to be passed
    // to it.
    picture.AddChild("Profile").Sized(186, 186).Add<ProfilePicController>();
    Kit::Image(picture, "account/picture_frame");
    Kit::PopIn(Kit::Icon(picture, "icons/tick", {104, -84}, 110).GetNode(), 0.25f);
    Kit::Sparkles(body, kPicturePlace, {460, 220});
    Kit::Label(body, Tr("account_signed_in_text"), kTextPlace, kTextBox, Kit::Ink(36));

    // The row spaces its buttons, which is why they are given empty places.
    Node& buttons = Kit::Row(body, kButtonsPlace, 40);
    Kit::TextButton(buttons, "LogOut", Kit::Tone::Red, Tr("account_sign_out"), {}, [this] { OnClickLogOut(); });
    Kit::TextButton(buttons, "OK", Kit::Tone::Green, Tr("ok"), {}, [this] { OnClickClose(); });
}

void LogOutController::BuildSignedOut() {
    Node& body = Frame(Tr("account_signed_out_title"), kSize, Kit::Tone::Blue);
    Kit::Glow(body, kPicturePlace, 460, Color::Hex(0xa9dcfb));
    Kit::Bob(Kit::Icon(body, "account/cloud_asleep", kPicturePlace, 290).GetNode());
    Kit::Label(body, Tr("account_signed_out_text"), kTextPlace, kTextBox, Kit::Ink(36));
    Kit::TextButton(body, "OK", Kit::Tone::Green, Tr("ok"), kButtonsPlace, [this] { OnClickClose(); });
}

}  // namespace zestora
