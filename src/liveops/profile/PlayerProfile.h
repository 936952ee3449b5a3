// The avatar, frame and name that the player has chosen, and what there is to choose from. All of it is kept in
// the preferences, not in the save.
#pragma once

#include <string>

namespace zestora::PlayerProfile {

constexpr int kAvatarCount = 9;
constexpr int kFrameCount = 6;

// Avatar n comes with the n-th restaurant completed, frame n with the n-th gold pass whose frame was claimed.
bool HasAvatar(int id);
bool HasFrame(int id);

// A signed-in player who has chosen no avatar is shown by the account's picture.
bool ShowsProfilePicture();
int Avatar();
int Frame();
// Empty until the player has entered one.
std::string Name();

void ChooseAvatar(int id);
void ChooseFrame(int id);
void SetName(const std::string& name);

std::string AvatarPicture(int id);
std::string FramePicture(int id);

}  // namespace zestora::PlayerProfile
