// The keys under which the account leaves word for other features.
#pragma once

namespace zestora {

// A preference: -1 while a sign-in from the settings is under way, 1 when the menu should show the account notice.
constexpr const char* kAccountChangedKey = "account_status_changed";
// Its value when the last run's sign-in could not be kept: the notice then waits through a start that pays a win.
constexpr int kSignInNotKept = 2;
// Preferences that are set when the cloud copy has replaced the save.
constexpr const char* kAvatarChoiceKey = "avt_count";
constexpr const char* kReloadGoldPassKey = "check_reload_goldpass";
// The avatar choice that stands for the profile picture.
constexpr int kProfilePictureAvatar = 100;

// In the credential store.
constexpr const char* kAccessTokenKey = "facebook_token";

}  // namespace zestora
