// The hub of the main menu: pays the level just won, starts the pop-up order, and opens restaurants, zones and
// events. There is one in the menu's scene and none elsewhere: reach it with Find<MainMenuController>().
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "foundation/ports/MenuHud.h"
#include "menu/hub/LevelWin.h"
#include "menu/hud/MenuSlots.h"
#include "menu/hud/TapGuard.h"

namespace zestora {

class DetailPanelController;
class EnergyController;
class PopUpSequence;
class RestaurantCollection;
class TopBar;

class MainMenuController : public Component, public MenuHud {
public:
    // While the pop-up order has yet to decide (also between the level-up and the next pop-up, and while the level map
    // that it opened settles), and while a completed restaurant's reward is on its way; restaurants, zones, events and
    // quests then ignore taps.
    bool isRewarding = true;
    int maxUnlockedResInZone = 1;

    const MenuSlots& Slots() const { return *slots; }
    RestaurantCollection& Street() const { return *activeRestaurantCollection; }
    DetailPanelController& Detail() const { return *detailPanel; }
    EnergyController& Energy() const { return *energy; }

    // --- Fly-ins, from world positions. They change no balance: add the amount right after.
    void IncreaseCoin(Vec3 spawnPos, int totalGold) override;
    void IncreaseGem(Vec3 spawnPos, int totalGem) override;
    void IncreaseExp(Vec3 spawnPos, int totalXp);
    // While the gold pass is open, this one does add its star.
    void IncreaseStar(Vec3 spawnPos);
    void StopEnergyTimers() override;
    void PlayUnlimitedEnergyEffect() override;
    Vec3 ShopIconPosition() const override;
    Vec3 AvatarPosition() const override;

    // The whole screen ignores taps for that many real seconds.
    void DelayBlockLayer(float delay);
    // No pop-up is on its way and the screen takes taps.
    bool IsAtRest() const;
    // Opens a pop-up after a pause, during which the menu is not at rest.
    void OpenLater(double seconds, Callback open);

    // --- Restaurants, zones and events (MainMenuControllerRestaurants.cpp)
    void OnSelectRestaurant(int chapter) { OpenRestaurant(chapter, false); }
    // The restaurant in which the next keys are to be won.
    void OpenLastestRestaurant();
    void OnOpenMaxResInZone() { OnSelectRestaurant(maxUnlockedResInZone); }
    // Completes the current restaurant, opens the next one and pays the reward.
    void UnlockResAndCollectReward();
    // Offers the pack for a newly opened restaurant, after a pause.
    void CallBackOpenNextRestaurant();
    void OnClickSwitchZone();
    void OnChooseZone(int zoneIndex);
    void OnClickOpenEventLevelPanel(int chapter);

private:
    void Awake() override;
    void Start() override;
    Task CollectLevelRewards();
    void FlyRewards(const LevelWin& paid, bool hasStar);
    void FlyStar(Vec3 spawnPos);
    void OpenRestaurant(int chapter, bool atKeyBox);
    Task CompleteRestaurant(int chapter);
    // Brings the card after the current restaurant's to the middle.
    void SetCellSelect();
    void PlayUnlockEffect();

    std::optional<MenuSlots> slots;
    std::optional<LevelWin> win;
    RestaurantCollection* activeRestaurantCollection = nullptr;
    DetailPanelController* detailPanel = nullptr;
    TopBar* topBar = nullptr;
    EnergyController* energy = nullptr;
    PopUpSequence* popUps = nullptr;
    TapGuard guard;
    int popUpsDue = 0;
};

}  // namespace zestora
