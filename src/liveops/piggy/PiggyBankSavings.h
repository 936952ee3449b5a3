// The rules of the piggy bank, a paid offer that grows with every won level. Its state lives in the preferences, where
// the menu and the win panel share it.
#pragma once

#include <optional>
#include <string>

#include "liveops/piggy/PiggyBankData.h"

namespace zestora::PiggyBankSavings {

// At each start of the menu. Gives the tier on offer, and nothing before the bank unlocks or for a day after a
// purchase.
std::optional<PiggyBank> StartUp();

// Drops a won level's rubies in and says how many; nothing while the player has no bank.
std::optional<int> AddWinBonus();
// What a purchase would pay now: never more than the capacity.
int Value();
int Capacity();
bool IsFull();
bool WasJustBought();

// A bank lives for a day, and a full one for two hours from when it was first seen. Both go below zero.
int SecondsLeft();
int FullSecondsLeft();
void BeginFullWindow();
// Empties the bank and starts a new life.
void Respawn();

std::string ProductId();
// Pays the rubies, ends the interstitial ads and withdraws the bank until its next tier is due. The caller saves.
void Grant(int rubies);
// For a purchase that the store had to finish from its own table, which knows only the rubies.
void OnPurchaseRecovered(const std::string& productId);

}  // namespace zestora::PiggyBankSavings
