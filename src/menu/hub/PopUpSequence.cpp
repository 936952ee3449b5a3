/*
 * Picks at most one thing for the menu to open by itself, from ordered tables of conditions and
 * actions. AfterLevel handles a win: the sign-in reward, level-up, sign-in prompt and no-ads panel
 * come first, and otherwise DisplayMenuPanel goes on to walkthroughs, offers, booster cards and
 * the level map. A level-up also leads to DisplayMenuPanel once its panel has closed. OnPlainStart
 * has a table of its own, which may open nothing. The order of the rows is their priority, so
 * moving a row changes what the player sees when two apply.
 */
#include "menu/hub/PopUpSequence.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/AccountKeys.h"
#include "foundation/online/account/LogOutController.h"
#include "foundation/online/account/LoginPanelController.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/prompts/RateUsController.h"
#include "level/boosters/BoosterPopUps.h"
#include "menu/detail/DetailPanelController.h"
#include "menu/hub/EventWindow.h"
#include "menu/hub/LevelUpPanelController.h"
#include "menu/hub/MainMenuController.h"
#include "menu/hub/OpeningOffer.h"
#include "menu/ports/MenuEvents.h"
#include "menu/ports/MenuWalkthroughs.h"
#include "menu/street/RestaurantButton.h"
#include "menu/street/RestaurantCollection.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "store/offers/StarterPackController.h"
#include "store/videos/NoAdsPanelController.h"

namespace zestora {
namespace {

// Tutorial ids as they are stored in the tutorial data. Changing one would make its walkthrough
// count as not yet seen.
constexpr int kFirstRestaurantTutorial = 202;
constexpr int kIceCreamTruckTutorial = 102000;
constexpr double kAfterLevelUp = 1;
constexpr double kLevelMapSettles = 2;
constexpr int kEventIntroMinutes = 60;
constexpr int kEventIntroItems = 3;
constexpr const char* kZoneUnlockedKey = "unlock_zone_index";

DataController& Data() { return DataController::Instance(); }

bool Always() { return true; }

// Serves rows that must end the search without opening anything.
void Nothing() {}

bool IsSignedIn() { return StoredLoginType() == LoginType::Facebook; }

void OpenLoginPanel(LoginPanelController::Kind kind) {
    UIController::Instance().SetUILogin(SpawnPanel<LoginPanelController>(kind));
}

void PromptSignIn() {
    if (Device::Instance().IsReachable()) OpenLoginPanel(LoginPanelController::Kind::Prompt);
    // Cleared even when the device is offline and no panel opens.
    LevelDataController::Instance().lastestPassedLevel.reset();
}

bool IsSignInRewardDue() {
    // The reward also waits until level 2 of chapter 1 has a state above 0.
    return IsSignedIn() && !Data().GetGameData().hasClaimLoginReward && Data().GetLevelState(1, 2) > 0;
}

void OpenSignInReward() { OpenLoginPanel(LoginPanelController::Kind::Reward); }

void OpenAccountNotice() {
    // Deleted before the panel opens, so the first row of OnPlainStart does not apply again for
    // the same change.
    Preferences::Instance().DeleteKey(kAccountChangedKey);
    UIController::Instance().SetUILogOut(SpawnPanel<LogOutController>());
}

void OpenStarterPack() { StarterPackController::Instance().OpenPackPanel(); }

void StartStarterPack() {
    auto& preferences = Preferences::Instance();
    // A stamp other than 0 means that the pack was started before. Nothing opens then, yet the row
    // in DisplayMenuPanel that led here has still ended the search.
    if (preferences.GetFloat(kStarterPackKey) != 0) return;
    preferences.SetFloat(kStarterPackKey, static_cast<float>(UtcStamp()));
    OpenStarterPack();
}

// Only preferences from before the events were added lack an event's stamp.
bool IsUnannounced(const EventWindow& event) {
    return event.IsOldEnough() && !Preferences::Instance().HasKey(event.stampKey);
}

// Opens every such event, and introduces the first.
void AnnounceEvents() {
    // Without a MenuEvents in the scene the events still get their stamps, and no intro is shown.
    auto* events = Find<MenuEvents>();
    for (const EventWindow& event : kEventWindows) {
        if (!IsUnannounced(event)) continue;
        Preferences::Instance().SetFloat(event.stampKey, static_cast<float>(UtcStamp()));
        // The exchange empties the pointer on the first use, so later events in the loop are
        // stamped without an intro of their own.
        if (events) std::exchange(events, nullptr)->ShowEventIntro(event.chapter, kEventIntroMinutes, kEventIntroItems);
    }
}

// Locks the back key, so whoever begins a walkthrough must see that something sets CanBack again.
// The id is recorded at the start, not when the player has followed the hint.
void BeginWalkthrough(int tutorial) {
    UIController::Instance().CanBack = false;
    Data().GetTutorialData().push_back(tutorial);
}

}  // namespace

PopUpSequence::PopUpSequence(MainMenuController& hub) : menu(hub), lastLevel(Data().Level()) {}

bool PopUpSequence::DoFirst(const std::vector<Row>& rows) {
    // Cleared before the action runs, so that an action such as OpenLevelMap can set it again and
    // have it last.
    menu.isRewarding = false;
    // Conditions are asked in order and the search stops at the first true one. A row may
    // therefore rely on those above it having been false.
    const auto row = std::ranges::find_if(rows, [](const Row& candidate) { return candidate.applies(); });
    if (row == rows.end()) return false;
    row->open();
    return true;
}

// clang-format off
void PopUpSequence::AfterLevel(const LevelWin& paid) {
    // Kept as a member because later steps read it after this call has returned: DisplayMenuPanel
    // runs a second after the level-up panel closes, and an unlock card reads the chapter when its
    // callback runs.
    win = paid;
    DoFirst({
        {IsSignInRewardDue,                                       OpenSignInReward},
        {[&] { return lastLevel != Data().Level(); },             [&] { OpenLevelUp(); }},
        {[&] { return !IsSignedIn() && win.Is(1, 8); },           PromptSignIn},
        {NoAdsPanelController::CanDisplayNoAdsPanel,              NoAdsPanelController::Spawn},
        {Always,                                                  [&] { DisplayMenuPanel(); }},
    });
}

void PopUpSequence::DisplayMenuPanel() {
    // The rows hold this pointer by reference, which works because DoFirst runs them before this
    // method returns. An action that is kept for later needs a copy.
    auto* guide = Find<MenuWalkthroughs>();
    // The two rows for level 9 work as a pair: the first stops there when the truck's tutorial is
    // done, so the second is reached only when it is not. Rows that need the guide are passed over
    // without one, and the search goes on. The row on lastLevel keeps the level map shut if the
    // player level no longer matches the one last told.
    DoFirst({
        {[&] { return guide && !Data().IsTutorialCompleted(kFirstRestaurantTutorial); },    [&] { ShowFirstRestaurant(); }},
        {[&] { return win.Is(1, 6) && win.state == 2; },                     StartStarterPack},
        {[&] { return guide && win.Is(1, 7) && win.state == 1; },            [&] { guide->ShowPiggyBankWalkthrough(); }},
        {[&] { return win.Is(1, 8) && win.state == 1; },                     [] { RateUsController::Spawn(true); }},
        {[&] { return win.Is(1, 13) && StarterOffer::IsOn(); },              OpenStarterPack},
        {[&] { return win.Is(1, 9) && Data().IsTutorialCompleted(kIceCreamTruckTutorial); }, Nothing},
        {[&] { return guide && win.Is(1, 9); },                              [&] { ShowIceCreamTruck(); }},
        UnlockCard(ItemType::Anti_OverCook),
        UnlockCard(ItemType::Double_Coin),
        UnlockCard(ItemType::Instant_Cook),
        UnlockCard(ItemType::AutoServe),
        {[&] { return lastLevel != Data().Level(); },                        Nothing},
        {Always,                                                             [&] { OpenLevelMap(); }},
    });
}

void PopUpSequence::OnPlainStart() {
    const auto& preferences = Preferences::Instance();
    // No row here applies in all cases, so a start can pass without a pop-up. A chapter above 0
    // ends the search even if OpenRecommendedUpgrade then declines to open a panel, and the rows
    // below it wait for another start.
    DoFirst({
        {[&] { return preferences.GetInt(kAccountChangedKey) > 0; },         OpenAccountNotice},
        {[&] { return preferences.GetInt(kZoneUnlockedKey) == 1; },          [&] { OfferUnlockPack(); }},
        {[] { return Data().currentChapter > 0; },                           [&] { OpenRecommendedUpgrade(); }},
        {[] { return std::ranges::any_of(kEventWindows, IsUnannounced); },   AnnounceEvents},
        {IsSignInRewardDue,                                                  OpenSignInReward},
        {IsOpeningOfferDue,                                                  ShowPack},
    });
}
// clang-format on

// Once, after the level that comes before the booster's first.
PopUpSequence::Row PopUpSequence::UnlockCard(ItemType booster) {
    const auto applies = [this, booster] {
        const ItemData* item = Data().GetItemDataById(booster);
        if (!item || Data().IsUnlockPopupShown(booster)) return false;
        const auto [chapter, level] = item->GetUnlockCondition();
        // A booster that unlocks at level 5 of a chapter gets its card after a win on level 4,
        // provided that level 5 still has state 0.
        return win.Is(chapter, level - 1) && Data().GetLevelState(chapter, level) == 0;
    };
    const auto open = [this, booster] {
        // Marked before the panel is spawned, so the card counts as shown even if the player never
        // closes it.
        Data().SetUnlockPopupShown(booster);
        UnlockItemPanelController::Spawn(booster, Guard([this] { menu.OnSelectRestaurant(win.chapter); }));
    };
    return {applies, open};
}

void PopUpSequence::OpenLevelUp() {
    // Updated first, because the later rows compare lastLevel with the player level and would
    // otherwise take this level-up for an untold one.
    lastLevel = Data().Level();
    // The menu stays busy until the next pop-up has been chosen.
    SpawnPanel<LevelUpPanelController>(lastLevel, kLevelUpRubies, Guard([this] {
                                           menu.isRewarding = true;
                                           After(kAfterLevelUp, [this] { DisplayMenuPanel(); });
                                       }));
}

void PopUpSequence::OpenLevelMap() {
    menu.Detail().OpenDetailPanel(DetailTab::Levels);
    // DoFirst has just cleared the flag. Setting it here keeps the menu busy for the 2 seconds
    // that the map is given to settle.
    menu.isRewarding = true;
    After(kLevelMapSettles, [this] { menu.isRewarding = false; });
}

// Back from a level that was lost or left.
void PopUpSequence::OpenRecommendedUpgrade() {
    const auto& played = LevelDataController::Instance().currentLevel;
    const RestaurantData* restaurant = Data().GetRestaurantById(Data().currentChapter);
    // No advice after an event chapter, or while the player has a level-up that has not been
    // announced.
    if (!restaurant || (played && IsEventChapter(played->chapter)) || lastLevel != Data().Level()) return;
    const bool isMachine = restaurant->IsMachineId(Data().GetRecommendUpgradeId());
    menu.Detail().OpenDetailPanel(isMachine ? DetailTab::Machines : DetailTab::Ingredients);
}

void PopUpSequence::OfferUnlockPack() {
    // Reset before the callback, so the offer is made once for each time the key is set to 1.
    Preferences::Instance().SetInt(kZoneUnlockedKey, 0);
    menu.CallBackOpenNextRestaurant();
}

// The hint on the level map's Play button gives the back key back.
void PopUpSequence::ShowFirstRestaurant() {
    const RestaurantButton* card = menu.Street().GetRestaurantById(1);
    // Checked before BeginWalkthrough, since that locks the back key and there would be no hint to
    // lead the player on.
    if (!card) return;
    BeginWalkthrough(kFirstRestaurantTutorial);
    menu.Street().SelectCell(0);
    // The pointer needs no check here, because the row that leads to this method has already found
    // the guide.
    Find<MenuWalkthroughs>()->PointAt(card->Control(), Tr("menu_first_restaurant"), Guard([this] {
                                          LogEvent("tut_res1_click");
                                          menu.OnSelectRestaurant(1);
                                      }));
}

void PopUpSequence::ShowIceCreamTruck() {
    auto* truck = menu.Slots().truck.GetInChildren<Button>();
    if (!truck) return;
    BeginWalkthrough(kIceCreamTruckTutorial);
    // The guard is taken from the truck's button because the callback uses that button and nothing
    // of this component.
    Find<MenuWalkthroughs>()->PointAt(truck->GetNode(), Tr("menu_ice_cream_truck"), truck->Guard([truck] {
        LogEvent("tut_icecream_truck");
        // The back key returns before the button's own action runs, so whatever that opens starts
        // with it unlocked.
        UIController::Instance().CanBack = true;
        truck->onClick();
    }));
}

}  // namespace zestora
