// What the three free-ruby videos (shop card, menu button, pop-up) have in common.
#pragma once

#include <string>

#include "store/ads/Placements.h"

namespace zestora::RubyVideo {

// A video is ready and the device is online.
bool IsReady();
// The same, and the placement allows it.
bool IsAvailable(const std::string& adsName);
// The menu button and the pop-up keep away from a player who has only just begun.
bool IsUnlocked();
int DrawAmount();

// The cooldown that the shop card and the menu button share. It lives in the save, so it also runs while the game
// is closed. Asking brings the stored value up to date.
int CooldownLeft();
// Saves and uploads.
void StartCooldown(int seconds);

// Through the reward pop-up in the menu, and straight into the save in a level.
void Pay(int rubies, const std::string& source, const std::string& doublingPlacement = {});

}  // namespace zestora::RubyVideo
