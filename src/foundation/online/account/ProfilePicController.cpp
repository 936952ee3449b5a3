/*
 * Keeps one picture file in the data folder and shows it on a sprite. When the node is shown, a
 * signed-in player's cached picture is used at once; otherwise a download is requested and the
 * file is polled until it can be read. The file is the only link between download and display, so
 * one request can serve several components.
 */
#include "foundation/online/account/ProfilePicController.h"

#include "engine/core/Resources.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/DatabaseController.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

constexpr const char* kCachedPicture = "profile_pic.png";
constexpr const char* kPlainPortrait = "account/portrait";
constexpr double kCheckSeconds = 0.1;

}  // namespace

void ProfilePicController::CachePicture(std::string_view bytes) {
    // The picture is encoded anew, so the file is a PNG whatever format arrived. Bytes that cannot
    // be decoded leave an existing file as it was.
    if (const auto image = Image::Decode(bytes, "of the profile")) {
        WriteFileAtomically(DataPath(kCachedPicture), image->EncodePng());
    }
}

void ProfilePicController::DeleteCachedPicture() {
    // The overload with an error code does not throw when the removal fails.
    std::error_code ignored;
    std::filesystem::remove(DataPath(kCachedPicture), ignored);
}

bool ProfilePicController::LoadProfilePicture() {
    const auto bytes = Resources::ReadFile(DataPath(kCachedPicture));
    if (!bytes) return false;
    auto picture = Pictures::Decode(*bytes, kCachedPicture);
    if (!picture) {
        // An unreadable file is removed, so that it is not decoded again at each check.
        DeleteCachedPicture();
        return false;
    }
    profilePic->Set(std::move(picture));
    return true;
}

void ProfilePicController::Awake() { profilePic = &GetNode().Add<Sprite>(kPlainPortrait, Sprite::Mode::Fit); }

// Hiding the node ends the wait, so it begins each time that the node is shown.
void ProfilePicController::OnEnable() {
    if (StoredLoginType() != LoginType::Facebook || LoadProfilePicture()) return;
    DatabaseController::Instance().GetFacebookProfilePicture();
    Run(ShowWhenCached());
}

Task ProfilePicController::ShowWhenCached() {
    // Waits before the first check, because OnEnable has just tried to load the file.
    do {
        co_await Wait(kCheckSeconds);
    } while (!LoadProfilePicture());
}

}  // namespace zestora
