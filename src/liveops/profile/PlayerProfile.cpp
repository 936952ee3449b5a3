/*
 * Keeps the player's avatar, frame and name in the preferences and reads them anew on each call,
 * so nothing here can go stale. Reading replaces an avatar or frame id outside its range by 0, but
 * choosing writes the id as given, without asking HasAvatar or HasFrame.
 */
#include "liveops/profile/PlayerProfile.h"

#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/AccountKeys.h"
#include "platform/Preferences.h"

namespace zestora::PlayerProfile {
namespace {

constexpr const char* kFrameChoiceKey = "frame_select_count";
constexpr const char* kNameKey = "user_name";

int AvatarChoice() { return Preferences::Instance().GetInt(kAvatarChoiceKey, kProfilePictureAvatar); }

// With a count of 6, a stored 5 stays 5, while 6 and -1 both become 0.
int OrFirst(int id, int count) { return id >= 0 && id < count ? id : 0; }

}  // namespace

// With KeyBoxChapter() at 3, avatars 0, 1 and 2 are open; avatar 0 needs no progress at all.
bool HasAvatar(int id) { return id == 0 || id < DataController::Instance().KeyBoxChapter(); }

bool HasFrame(int id) { return id <= Preferences::Instance().GetInt(kFramesEarnedKey); }

bool ShowsProfilePicture() {
    return StoredLoginType() == LoginType::Facebook && AvatarChoice() == kProfilePictureAvatar;
}

int Avatar() { return OrFirst(AvatarChoice(), kAvatarCount); }

int Frame() { return OrFirst(Preferences::Instance().GetInt(kFrameChoiceKey), kFrameCount); }

std::string Name() { return Preferences::Instance().GetString(kNameKey); }

void ChooseAvatar(int id) { Preferences::Instance().SetInt(kAvatarChoiceKey, id); }

void ChooseFrame(int id) { Preferences::Instance().SetInt(kFrameChoiceKey, id); }

void SetName(const std::string& name) { Preferences::Instance().SetString(kNameKey, name); }

std::string AvatarPicture(int id) { return "profile/avatar" + std::to_string(id); }

std::string FramePicture(int id) { return "profile/frame" + std::to_string(id); }

}  // namespace zestora::PlayerProfile
