/*
 * Runs the menu from its loading to the first pop-up. Awake collects the win and builds the views,
 * then Start launches CollectLevelRewards, which flies the rewards and hands over to
 * PopUpSequence. The win's balances change before anything flies, so the flights only show what is
 * already the player's. Whether the menu is at rest depends on isRewarding, popUpsDue and the
 * block layer together.
 */
#include "menu/hub/MainMenuController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/account/AccountKeys.h"
#include "foundation/online/account/DatabaseController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/energy/EnergyController.h"
#include "menu/hub/EventWindow.h"
#include "menu/hub/PopUpSequence.h"
#include "menu/hud/TopBar.h"
#include "menu/street/RestaurantButton.h"
#include "menu/street/RestaurantCollection.h"
#include "menu/zones/Zones.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr const char* kBlockLayer = "BlockLayer";
constexpr float kAboveDetailPanel = -100;
constexpr int kLastGuidedLevel = 15;  // of the first restaurant: until it is won, walkthroughs may open at the start
constexpr float kGuidedBlockSeconds = 2;
constexpr double kBeforeRewards = 0.85;
constexpr double kBeforePopUp = 1.5;
constexpr float kFlyInReach = 7;  // world units from the middle, for a card that is scrolled out of view

// The restaurant's card. A win without gold, or in a zone that is not shown, sends nothing flying and earns no star.
std::optional<Vec3> FlyInOrigin(const RestaurantCollection& street, const LevelWin& win) {
    const RestaurantButton* card = street.GetRestaurantById(win.chapter);
    if (!card || win.gold == 0) return std::nullopt;
    Vec3 from = card->Control().WorldPosition();
    // A card at x = 12 sends its rewards from 7, one at -9 from -7; the height stays that of the
    // card.
    from.x = std::clamp(from.x, -kFlyInReach, kFlyInReach);
    return from;
}

void ReloadGoldPassIfAsked() {
    auto& preferences = Preferences::Instance();
    if (preferences.GetInt(kReloadGoldPassKey) <= 0) return;
    BattlePassDataController::Instance().LoadDataGoldPass();
    // Cleared after the load, so one request reloads the pass once.
    preferences.SetInt(kReloadGoldPassKey, 0);
}

}  // namespace

void MainMenuController::Awake() {
    UIController::Instance().ClearStack();
    Time::SetScale(1);
    Node& root = GetNode().FillView();
    popUps = &root.Add<PopUpSequence>(*this);
    // The win is paid before the top bar exists, so the bar is built on balances that already
    // include it. That is why HoldBack, at the end of this method, gets the same three amounts.
    win = LevelWin::Collect();
    EventWindow::RecordFirstRun();
    DatabaseController::Instance().ResumeSignIn();
    ReloadGoldPassIfAsked();
    GoldPassGate::GoldPass();

    activeRestaurantCollection = &root.Make<RestaurantCollection>("Street", Zones::Current());
    Node& hud = root.AddChild("Hud").FillView().OnLayer(Layer::Hud);
    slots.emplace(MenuSlots::Build(hud));
    topBar = &hud.Make<TopBar>("TopBar");
    energy = &hud.Make<EnergyController>("Energy");
    detailPanel = &KeepPanel<DetailPanelController>(*root.Parent());
    // A lower z is nearer, so the top bar and the energy counter stay in front of the detail
    // panel.
    topBar->GetNode().z = energy->GetNode().z = kAboveDetailPanel;
    if (win) topBar->HoldBack({win->gold, win->rubies, win->experience});
}

void MainMenuController::Start() {
    // State 0 means that the level has not been won yet, since each win raises the state by one.
    if (DataController::Instance().GetLevelState(1, kLastGuidedLevel) == 0) DelayBlockLayer(kGuidedBlockSeconds);
    AudioController::Instance().PlayMusic("music/menu");
    Run(CollectLevelRewards());
}

Task MainMenuController::CollectLevelRewards() {
    // Like the rest of the win, the star is the player's before it flies.
    const bool hasStar = win && FlyInOrigin(Street(), *win) && BattlePassDataController::Instance().AddStar();
    // Saved now because the star is already granted, while its flight comes only after the pause
    // below.
    if (hasStar) Preferences::Instance().Save();
    co_await Wait(kBeforeRewards);
    // isRewarding is still true when this path ends; it is up to the pop-up order to let taps
    // through.
    if (!win) {
        popUps->OnPlainStart();
        co_return;
    }
    // A change that the player made before the level needs no word now; a sign-in lost between runs was never told.
    if (Preferences::Instance().GetInt(kAccountChangedKey) != kSignInNotKept) {
        Preferences::Instance().DeleteKey(kAccountChangedKey);
    }
    // Collect leaves gold, rubies and experience at zero for an event, so there is nothing to fly.
    // The pop-up order is not called either, so the flag has to be cleared here.
    if (IsEventChapter(win->chapter)) {
        isRewarding = false;
        co_return;
    }
    FlyRewards(*win, hasStar);
    co_await Wait(kBeforePopUp);
    // Both pauses together put this 2.35 seconds after the start of the rewards: 0.85 before the
    // flights and 1.5 after they set off.
    popUps->AfterLevel(*win);
}

void MainMenuController::FlyRewards(const LevelWin& paid, bool hasStar) {
    PlaySfx("sfx/reward");
    // Must come before the check of the origin: even when nothing can fly, the counters have to
    // stop holding the win back.
    topBar->HoldBack({});
    // Worked out afresh, because the street may have been scrolled during the pause.
    const std::optional<Vec3> from = FlyInOrigin(Street(), paid);
    if (!from) return;
    IncreaseCoin(*from, paid.gold);
    IncreaseGem(*from, paid.rubies);
    IncreaseExp(*from, paid.experience);
    // CollectLevelRewards has already added this star. IncreaseStar would add a second one.
    if (hasStar) FlyStar(*from);
}

void MainMenuController::IncreaseCoin(Vec3 spawnPos, int totalGold) { topBar->IncreaseCoin(spawnPos, totalGold); }

void MainMenuController::IncreaseGem(Vec3 spawnPos, int totalGem) { topBar->IncreaseGem(spawnPos, totalGem); }

void MainMenuController::IncreaseExp(Vec3 spawnPos, int totalXp) { topBar->IncreaseExp(spawnPos, totalXp); }

void MainMenuController::IncreaseStar(Vec3 spawnPos) {
    // AddStar tells whether the star counted; without that, none flies.
    if (BattlePassDataController::Instance().AddStar()) FlyStar(spawnPos);
}

void MainMenuController::FlyStar(Vec3 spawnPos) {
    if (Node* goldPassBtn = slots->rewards.FindChild("GoldPass")) topBar->FlyStar(spawnPos, *goldPassBtn);
}

void MainMenuController::StopEnergyTimers() { energy->StopSequences(); }

void MainMenuController::PlayUnlimitedEnergyEffect() { energy->PlayUnlimitedEnergyEffect(); }

Vec3 MainMenuController::ShopIconPosition() const { return slots->store.WorldPosition(); }

Vec3 MainMenuController::AvatarPosition() const { return slots->avatar.WorldPosition(); }

void MainMenuController::DelayBlockLayer(float delay) {
    // IsAtRest finds the layer by this name. Each call makes a layer of its own, so with two
    // overlapping calls the screen stays blocked until the later one ends.
    Node& blockLayer = GetNode().AddChild(kBlockLayer).FillView().OnLayer(Layer::Overlay);
    blockLayer.Add<TapTarget>().AfterReal(delay, [&blockLayer] { blockLayer.Destroy(); });
}

bool MainMenuController::IsAtRest() const {
    return !isRewarding && popUpsDue == 0 && !GetNode().FindChild(kBlockLayer);
}

void MainMenuController::OpenLater(double seconds, Callback open) {
    // Counted from the request, not from the opening, so IsAtRest is already false during the
    // pause. It is a count and not a flag because several pop-ups can be waiting at once.
    ++popUpsDue;
    After(seconds, [this, open = std::move(open)] {
        // Lowered before the pop-up opens, so `open` no longer finds itself among those still due.
        --popUpsDue;
        open();
    });
}

}  // namespace zestora
