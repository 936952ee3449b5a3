// Decides which one pop-up the menu opens by itself. Each order is a table: the first row that applies is done.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "foundation/config/ItemType.h"
#include "menu/hub/LevelWin.h"

namespace zestora {

class MainMenuController;

class PopUpSequence : public Component {
public:
    // Made before the win is paid, so that it sees a level-up.
    explicit PopUpSequence(MainMenuController& hub);

    void AfterLevel(const LevelWin& paid);
    void OnPlainStart();

private:
    struct Row {
        std::function<bool()> applies;
        Callback open;
    };

    // Ends the menu's wait for a pop-up; false when no row applied.
    bool DoFirst(const std::vector<Row>& rows);
    // What follows the level-up panel, or takes its place.
    void DisplayMenuPanel();
    Row UnlockCard(ItemType booster);
    void OpenLevelUp();
    void OpenLevelMap();
    void OpenRecommendedUpgrade();
    void ShowFirstRestaurant();
    void ShowIceCreamTruck();
    void OfferUnlockPack();

    MainMenuController& menu;
    LevelWin win;
    int lastLevel;  // the player level that the player has been told of
};

}  // namespace zestora
