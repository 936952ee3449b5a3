/*
 * Hosts the level map and the two upgrade pages in one frame, with bookmarks to switch between
 * them. Every way of opening ends in Show, which sets the title, fills a tab, opens the panel and
 * starts a loop that refreshes the marks. The level map is made once and then hidden or filled
 * again, while an upgrade page is made anew for its tab and destroyed on leaving it. A busy level
 * map blocks hiding, tab clicks and the testers' button. Closing empties the tab and may then
 * offer free gold.
 */
#include "menu/detail/DetailPanelController.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/UIController.h"
#include "menu/detail/DetailLook.h"
#include "menu/detail/DetailTabButton.h"
#include "menu/hub/MainMenuController.h"
#include "menu/levels/LevelRange.h"
#include "menu/levels/LevelSelectorController.h"
#include "menu/levels/TutorialLevels.h"
#include "menu/ports/MenuWalkthroughs.h"
#include "menu/upgrades/MachineUpgradeController.h"
#include "platform/Preferences.h"
#include "store/ads/AdsController.h"
#include "store/videos/FreeCoinPanelController.h"

namespace zestora {
namespace {

constexpr double kBeforeShowing = 0.1;
constexpr int kSecondJobTutorial = 62;
// Only an earlier install can have left these two at 1.
constexpr const char* kSecondJobSeenKey = "level6_2_tut";
constexpr const char* kClosedRubyUpgradeKey = "close_ruby_upgrade";

}  // namespace

// --- Layout

void DetailPanelController::Build() {
    // Under the menu's top bar, whose gold and energy are spent here.
    GetNode().OnLayer(Layer::Hud);
    closeSeconds = 0.25f;

    // The bookmarks come first, so that the frame covers their ends.
    const float left = -DetailLook::kFrameSize.x / 2 - 84;
    const auto addTab = [&](DetailTab tab, const char* name, const char* picture, Phrase caption) {
        // Tabs count from 1 and the array from 0, so Levels, Ingredients and Machines stand at
        // heights 250, 36 and -178.
        const int index = static_cast<int>(tab) - 1;
        Node& place = Body().AddChild("Bookmark", {left, 250 - 214 * static_cast<float>(index)});
        tabButtons.at(index) = &place.Add<DetailTabButton>(name, picture, caption, [this, tab] { OnClickTab(tab); });
    };
    addTab(DetailTab::Levels, "LevelsTab", "icons/dish", Tr("detail_tab_levels"));
    addTab(DetailTab::Ingredients, "IngredientsTab", "detail/tab_ingredients", Tr("detail_tab_ingredients"));
    addTab(DetailTab::Machines, "MachinesTab", "detail/tab_machines", Tr("detail_tab_machines"));
    cheatBtn = &Kit::IconButton(Body(), "CheatKey", Kit::Tone::Purple, "icons/key", {left, -350}, [this] {
                    CheatKey();
                }).GetNode();

    Node& body = Frame({}, DetailLook::kFrameSize).At(DetailLook::kFrameCentre);
    Title().GetNode().Parent()->z = -1;  // the ribbon hangs over the awning
    page = &body.AddChild("Page");
    levelSelectorController = &page->Make<LevelSelectorController>("LevelMap");

    onClosed.Connect(*this, [this] {
        EmptyTab();
        OfferFreeGoldOnce();
    });
    DataController::Instance().onDataChange.Connect(*this, [this] { UpdateNotiIcon(); });
}

// --- Opening and closing

void DetailPanelController::OpenDetailPanel(DetailTab tab, Callback onShown) {
    // A request made while an earlier one is still waiting is dropped, together with its
    // `onShown`.
    if (opening.IsRunning()) return;
    if (Panel::IsOpen()) {
        Show(tab);
        if (onShown) onShown();
        return;
    }
    // The panel sits on the UI stack during the short wait and is taken off again just before Show
    // opens it. OnHide also takes it off, for a hide that comes before the wait is over.
    UIController::Instance().PushUitoStack(*this);
    opening = After(kBeforeShowing, [this, tab, onShown = std::move(onShown)] {
        UIController::Instance().Remove(*this);
        Show(tab);
        if (onShown) onShown();
    });
}

void DetailPanelController::OpenAtKeyBox() {
    // The focus has to wait for `onShown`, because the map is filled only when Show reaches
    // ShowTab.
    OpenDetailPanel(DetailTab::Levels, [this] { levelSelectorController->FocusBoxKey(); });
}

void DetailPanelController::OnShow() {
    // This IsOpen also counts an opening that is still waiting, so such an opening is not marked
    // as coming from OnShow.
    if (IsOpen()) return;
    isDetailShow = true;
    Show(DetailTab::Levels);
}

void DetailPanelController::Show(DetailTab tab) {
    auto& data = DataController::Instance();
    cheatBtn->SetActive(data.IsTester());
    Title().Set(Tr(fmt::format("res_name_{}", data.currentChapter)));
    ShowTab(tab);
    Open();
    // The old loop can outlive a closing by up to a second. Opening again within that time keeps
    // it, so two loops never run side by side.
    if (!refreshing.IsRunning()) refreshing = Run(KeepMarksFresh());
    // Must follow Open, since the marks are left alone while the panel is closed.
    UpdateNotiIcon();

    auto* walkthroughs = Find<MenuWalkthroughs>();
    // The exchange is evaluated first, so the first showing counts as used even when the scene has
    // no walkthroughs.
    if (!std::exchange(hasBeenShown, true) && walkthroughs) walkthroughs->ShowToolPanelTutorial();
}

bool DetailPanelController::IsBusy() const { return levelSelectorController->IsBusy(); }

void DetailPanelController::OnHide() {
    if (IsBusy()) return;
    // Cancels an opening that is still waiting, which would otherwise show the panel after it was
    // hidden.
    opening.Stop();
    UIController::Instance().Remove(*this);
    isDetailShow = false;
    Close();
}

void DetailPanelController::OfferFreeGoldOnce() {
    auto& data = DataController::Instance();
    // Needs a level won and still on record, a chapter from 1 up, and no earlier offer by this
    // panel.
    if (!LevelDataController::Instance().lastestPassedLevel || data.currentChapter < 1 || hasShowFreeCoin) return;

    auto& preferences = Preferences::Instance();
    const bool hasDeclinedRubies = preferences.GetInt(kClosedRubyUpgradeKey) == 1;
    // The note is cleared as soon as it is read, even if no video turns out to be available below.
    if (hasDeclinedRubies) preferences.SetInt(kClosedRubyUpgradeKey, 0);
    const bool canAffordAny = !data.GetAllUpgradeableMachines().empty() || !data.GetAllUpgradeableIngredients().empty();
    // Something affordable normally rules the offer out, but the note just read overrides that.
    if (canAffordAny && !hasDeclinedRubies) return;
    if (!AdsController::Instance().CanWatchVideo(Placement::kMenuCoin)) return;

    // Keeps the result of Spawn, so a false one leaves the offer open for the next closing.
    hasShowFreeCoin = FreeCoinPanelController::Spawn();
}

// --- Tabs

void DetailPanelController::OnClickTab(DetailTab tab) {
    // A click on the tab already shown is ignored, as it would build the page again.
    if (Panel::IsOpen() && tab != shownTab && !levelSelectorController->IsBusy()) ShowTab(tab);
}

void DetailPanelController::ShowTab(DetailTab tab) {
    // Runs before the new page is made, so that two pages never share the frame.
    EmptyTab();
    shownTab = tab;
    for (DetailTabButton* button : tabButtons) button->SetSelected(button == &TabButton(tab));
    switch (tab) {
        case DetailTab::Levels: levelSelectorController->Init(DataController::Instance().currentChapter); break;
        case DetailTab::Ingredients: activeUpgrade = &page->Make<IngredientUpgradeController>("Ingredients"); break;
        case DetailTab::Machines: activeUpgrade = &page->Make<MachineUpgradeController>("Machines"); break;
    }
}

void DetailPanelController::EmptyTab() {
    levelSelectorController->HidePanel();
    if (activeUpgrade) activeUpgrade->GetNode().Destroy();
}

void DetailPanelController::UpdateNotiIcon() {
    if (!Panel::IsOpen()) return;
    const auto mark = [this](DetailTab tab, UpgradeKind kind) {
        const std::vector<UpgradeItem> items = UpgradeItems(kind);
        // One item is enough for a mark, and the two marks are independent, so a tab can carry
        // both.
        TabButton(tab).SetMarks(std::ranges::any_of(items, &UpgradeItem::ShowsUpgradeArrow),
                                std::ranges::any_of(items, &UpgradeItem::ShowsClaimMarker));
    };
    mark(DetailTab::Ingredients, UpgradeKind::Ingredient);
    mark(DetailTab::Machines, UpgradeKind::Machine);
}

// A delivery may arrive while another tab is shown.
Task DetailPanelController::KeepMarksFresh() {
    while (Panel::IsOpen()) {
        co_await Wait(1);
        // The panel may have closed during the wait; UpdateNotiIcon tests for that itself.
        UpdateNotiIcon();
    }
}

// --- The second job, and the testers' button

void DetailPanelController::Level6_2Tutorial() {
    auto& data = DataController::Instance();
    if (Preferences::Instance().GetInt(kSecondJobSeenKey) == 1) data.HasRestaurantTutorial(kSecondJobTutorial);

    auto* walkthroughs = Find<MenuWalkthroughs>();
    const bool isAtSecondJob = data.currentChapter == 1 && data.GetFocusKeyLevel(1) == kSecondJobLevel &&
                               data.GetLevelState(1, kSecondJobLevel) == 1;
    // The tutorial is asked about last, so the question is not put at all unless the walkthroughs
    // exist and the player stands at the second job.
    if (!walkthroughs || !isAtSecondJob || !data.HasRestaurantTutorial(kSecondJobTutorial)) return;
    // Back is switched off before the walkthrough appears, so that it cannot interrupt the first
    // step.
    UIController::Instance().CanBack = false;
    walkthroughs->ShowSecondJob();
}

void DetailPanelController::CheatKey() {
    auto& data = DataController::Instance();
    const auto& level = LevelDataController::Instance().currentLevel;
    // Does nothing without a selected level, or when that level belongs to another chapter.
    if (!level || level->chapter != data.currentChapter || levelSelectorController->IsBusy()) return;
    data.SetLevelState(level->chapter, level->id, level->State() + 1);
    NoteFilledKeyBox(*level);
    if (auto* menu = Find<MainMenuController>()) menu->IncreaseStar(cheatBtn->WorldPosition());
    data.CheckCountFrame();
    // Calls ShowTab directly to fill the map again with the new state. OnClickTab would ignore
    // this when the level tab is already shown.
    ShowTab(DetailTab::Levels);
}

}  // namespace zestora
