// A game of its own in which one column of a level is played over and over, without the menus in between.
#pragma once

#include <string>

#include "playtest/balance/Upgrades.h"
#include "playtest/bot/Bot.h"

namespace zestora {

constexpr double kShortestLevelSeconds = 60;
constexpr double kLongestLevelSeconds = 180;

// "2-7/1" is the first win of level 7 of restaurant 2.
std::string ColumnName(int chapter, int levelId, int column);

// The tier at which the nth run of a column is played: all three in turn, and the hardest most often.
PlayerTier TierOfRun(int run);

// The level is in the last third of a restaurant that has upgrades.
bool CallsForUpgrades(const RestaurantData& restaurant, int levelId);

class Trials {
public:
    // The same options and column give the same runs.
    Trials(const DriverOptions& common, const RestaurantData& restaurantData, int levelId, int column);

    // Throws when the game logs an error.
    LevelOutcome Play(const LevelData& level, const Upgrades& upgrades, PlayerTier tier, const Pace& pace = {});

private:
    void Equip(const Upgrades& upgrades) const;

    const RestaurantData& restaurant;
    Driver game;
};

}  // namespace zestora
