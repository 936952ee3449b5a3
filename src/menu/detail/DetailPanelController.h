// The main menu's window onto the current restaurant: its level map and its two upgrade shelves, on three tabs.
#pragma once

#include <array>

#include "foundation/kit/Panel.h"
#include "store/ports/RestaurantDetail.h"

namespace zestora {

class DetailTabButton;
class LevelSelectorController;
class UpgradeController;

enum class DetailTab { Levels = 1, Ingredients = 2, Machines = 3 };

class DetailPanelController : public Panel, public RestaurantDetail {
public:
    // `onShown` runs a moment later, when the tab has been filled. Open already, it turns to the restaurant in play.
    void OpenDetailPanel(DetailTab tab, Callback onShown = {});
    void OpenAtKeyBox();
    void OnShow() override;
    // Does nothing while a level is being started or a key box is opening.
    void OnHide() override;
    bool IsOpen() const override { return opening.IsRunning() || Panel::IsOpen(); }
    // A level is being started or a key box is opening.
    bool IsBusy() const;
    // Only when it was opened by OnShow.
    bool IsDetailShown() const override { return isDetailShow; }

    void OnClickLevelSelect() { OnClickTab(DetailTab::Levels); }
    void OnClickIngredientUpgrade() { OnClickTab(DetailTab::Ingredients); }
    void OnClickMachineUpgrade() { OnClickTab(DetailTab::Machines); }
    // The marks on the upgrade tabs: something is affordable, something has been delivered.
    void UpdateNotiIcon();

    // Starts the second-job walkthrough if it is due.
    void Level6_2Tutorial();
    // For testers: counts a win of the selected level.
    void CheatKey();

private:
    void Build() override;
    void Show(DetailTab tab);
    void OnClickTab(DetailTab tab);
    void ShowTab(DetailTab tab);
    void EmptyTab();
    void OfferFreeGoldOnce();
    Task KeepMarksFresh();
    DetailTabButton& TabButton(DetailTab tab) const { return *tabButtons.at(static_cast<int>(tab) - 1); }

    std::array<DetailTabButton*, 3> tabButtons{};
    Node* page = nullptr;
    Node* cheatBtn = nullptr;
    LevelSelectorController* levelSelectorController = nullptr;
    Handle<UpgradeController> activeUpgrade;
    DetailTab shownTab = DetailTab::Levels;
    Sequence opening;
    Sequence refreshing;
    bool isDetailShow = false;
    bool hasBeenShown = false;
    bool hasShowFreeCoin = false;
};

}  // namespace zestora
