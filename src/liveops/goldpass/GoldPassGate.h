// When the gold pass may be used: for twenty days in each zone, once that zone's entry level is won.
#pragma once

#include "engine/text/Language.h"

namespace zestora::GoldPassGate {

constexpr int kPassCount = 3;  // one for each zone
constexpr int kLifeTime = 1728000;
constexpr const char* kStarsKey = "gold_pass_star";

// At every start of the main menu: the first one starts the pass's twenty days.
void GoldPass();
// Starts a new pass when `zone` is the one after the pass's zone, and says whether it did.
bool AdvanceTo(int zone);

double SecondsLeft();
bool IsOpenGoldPass();
// Why the pass is not open.
Phrase Message();

}  // namespace zestora::GoldPassGate
