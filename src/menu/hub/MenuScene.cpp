/*
 * Assembles the main menu under one root node. The hub controller comes first because it builds
 * the slots that receive the feature buttons; the side menu and the back key follow. Panels made
 * with KeepPanel are built once and captured by reference, so they must live as long as the
 * buttons that open them. Those opened with SpawnPanel are created at the tap.
 */
#include "menu/hub/MenuScene.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/UIController.h"
#include "foundation/shell/prompts/QuitPanelController.h"
#include "foundation/shell/prompts/SubscribeController.h"
#include "foundation/shell/settings/SettingPanelController.h"
#include "liveops/achievements/AchivementPanel.h"
#include "liveops/daily/DailyRewardController.h"
#include "liveops/freegifts/FreeGiftController.h"
#include "liveops/goldpass/GoldPassButton.h"
#include "liveops/piggy/PiggyBankController.h"
#include "liveops/profile/AvtSelectController.h"
#include "liveops/quests/QuestMenuController.h"
#include "liveops/truck/IceCreamBtnController.h"
#include "liveops/truck/IceCreamController.h"
#include "menu/hub/MainMenuController.h"
#include "menu/hud/EventBanner.h"
#include "menu/hud/SandwichPanelController.h"
#include "menu/ports/MenuEvents.h"
#include "menu/zones/ZoneSwitchPanelControler.h"
#include "store/StoreScene.h"

namespace zestora {
namespace {

// Within a slot, buttons stand in the order in which they are added.
void AddFeatureButtons(Node& root, const MenuSlots& slots) {
    slots.avatar.Make<AvtSelectController>("Avatar");
    // Passed as a question and not as a value, because isRewarding changes while the menu runs.
    // The result of Find is used unchecked, which relies on BuildMainMenu having made the
    // controller first.
    slots.rewards.Make<QuestMenuController>("QuestButton", [] { return Find<MainMenuController>()->isRewarding; });
    slots.rewards.Make<GoldPassButton>("GoldPassButton");
    slots.rewards.Make<FreeGiftController>("FreeGiftButton");
    slots.rewards.Make<PiggyBankController>("PiggyBankButton");
    // The panel is made as the argument, so it exists before the button that refers to it.
    slots.truck.Make<IceCreamBtnController>("TruckButton", KeepPanel<IceCreamController>(root));

    AddStoreButtons(slots.offers, slots.store);
    slots.store.Make<SubscribeController>("Newsletter");

    Kit::IconButton(
        slots.travel, "Islands", Kit::Tone::Orange, "menu/map", {}, [] { SpawnPanel<ZoneSwitchPanelControler>(); }, 124)
        .SetCaption(Tr("zone_picker"));

    // The scene may have no MenuEvents, and then this step adds nothing. The banners below are
    // made either way.
    if (auto* events = Find<MenuEvents>()) events->AddToMenu(root, slots);
    // The windows are constants with static storage, so a reference to one stays valid for as long
    // as a banner needs it.
    for (const EventWindow& window : kEventWindows) slots.banners.Make<EventBanner>("EventBanner", window);
}

void AddSideMenu(Node& root) {
    // Nearer than the offers, which it covers when it unrolls.
    Node& hud = root.AddChild("SideMenuHud").FillView().OnLayer(Layer::Hud);
    hud.z = -1;
    auto& sideMenu = hud.Make<SandwichPanelController>("Corner");

    // Built now and not at the tap, because hasNews asks this panel even when it has not been
    // opened.
    auto& achievements = KeepPanel<AchivementPanel>(root);
    sideMenu.Add({.name = "Achievements",
                  .picture = "icons/trophy",
                  .caption = Tr("achi_button"),
                  .open = [&achievements] { achievements.OnShow(); },
                  .hasNews = [&achievements] { return achievements.HasNews(); }});

    // Tested once, while the menu is being built: a calendar that unlocks later gets its entry the
    // next time the menu is built.
    if (DailyCalendar::IsUnlocked()) {
        // Both callbacks work without a standing panel: the news come from DailyCalendar, so the
        // panel can wait for the tap.
        sideMenu.Add({.name = "DailyReward",
                      .picture = "rewards/calendar",
                      .caption = Tr("daily_reward_button"),
                      .open = [] { SpawnPanel<DailyRewardController>(); },
                      .hasNews = DailyCalendar::CanClaimReward});
    }

    auto& settings = KeepPanel<SettingPanelController>(root);
    sideMenu.Add({.name = "Settings",
                  .picture = "icons/gear",
                  .caption = Tr("menu_settings"),
                  .open = [&settings] { settings.OnShow(); },
                  .hasNews = [] { return DataController::Instance().CheckVersion(); },
                  .tapGuard = 0.5});
}

}  // namespace

void BuildMainMenu(Node& root) {
    // Slots() reads an optional that the controller's Awake fills, so this order relies on Make
    // having run Awake by the time it returns.
    auto& menu = root.Make<MainMenuController>("MainMenu");
    AddStoreToScene(root);
    AddFeatureButtons(root, menu.Slots());
    AddSideMenu(root);

    auto& quitPanel = KeepPanel<QuitPanelController>(root);
    // One quit panel serves every press of the back key.
    root.Add<BackKey>([&quitPanel] { quitPanel.OnShow(); });
}

}  // namespace zestora
