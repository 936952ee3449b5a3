// Plays the game as a player who never pays: from wherever it stands, by taps alone, with no purchase, video or
// tester's tool. It reads the save to decide, as a player reads the screen, and moves the clock instead of waiting.
#pragma once

#include <compare>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "playtest/Driver.h"

namespace zestora {

class TutorialRunner;
struct UpgradeItem;

class Campaign {
public:
    struct Place {
        int chapter = 0;
        int level = 0;
        auto operator<=>(const Place&) const = default;
    };
    struct Options {
        std::optional<Place> until;  // the last level whose key is to be won; else as far as the game goes
        bool restartsBetweenLevels = false;
    };
    struct Diary {
        std::vector<std::string> taught;  // the walkthroughs and the tutorial scenes, in the order met
        std::set<std::string> tutorialScenes;
        int played = 0;
        int lost = 0;
        int playedForGold = 0;
        int upgrades = 0;
        int restarts = 0;
        double secondsWaited = 0;  // for energy and deliveries
    };

    Campaign(Driver& driver, Options chosen) : game(driver), options(std::move(chosen)) {}

    // Nothing when it got there. Otherwise where it is stuck, and what is on the screen.
    std::optional<std::string> Play();
    const Diary& Notes() const { return diary; }

private:
    // Campaign.cpp: each does one thing at most.
    void Act();
    void FollowHand();
    void PlayLevel();
    bool ClosePopUp();
    std::string DescribeScreen(const std::string& trouble) const;

    // CampaignMenu.cpp
    void ActOnStreet();
    void ActInRestaurant();
    bool Upgrade();
    bool Select(const UpgradeItem& item);
    void StartLevel(int level);
    int ChooseLevel() const;
    bool IsBeyondGoal(Place next) const;
    void SitOut(double seconds);

    Driver& game;
    const Options options;
    Diary diary;
    Handle<TutorialRunner> followed;
    int idleActs = 0;  // since a level was last played
    int playsWithoutKey = 0;
    int lossesInARow = 0;
    bool owesRestart = false;
    bool isDone = false;
};

}  // namespace zestora
