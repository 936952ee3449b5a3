// The title and loading screens, the shared pop-ups, the settings and the prompts.
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/prompts/FeedbackController.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"
#include "foundation/shell/prompts/NoInternetPanel.h"
#include "foundation/shell/prompts/QuitPanelController.h"
#include "foundation/shell/prompts/RateUsController.h"
#include "foundation/shell/prompts/SubscribeController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "foundation/shell/settings/LanguagesPanel.h"
#include "foundation/shell/settings/SettingPanelController.h"
#include "playtest/gallery/Gallery.h"

namespace zestora {
namespace {

// Waits for the title's Play button but does not press it. The save is loaded by hand instead, so
// the panels open over the title screen with the player's data behind them.
void LoadSave(Driver& game) {
    game.Until("Play");
    DataController::Instance().LoadLocalData();
    game.Wait(1);
}

// Has the signature of a staging function, so ShowPanel<T> can stand in the list as it is. It
// suits panels that spawn without arguments.
template <class T>
void ShowPanel(Driver& game) {
    LoadSave(game);
    SpawnPanel<T>();
}

void ShowLoadingScreen(Driver& game, bool isFirst) {
    LoadSave(game);
    // Set before the scene loads, since the loading screen differs by it: the first loading runs
    // with false, a later one with true. The shots settle for just 0.2 seconds, to catch the
    // screen before it is gone.
    SceneController::Instance().IsLoginLoaded = !isFirst;
    SceneController::Instance().LoadScene(kLoginScene, false);
}

void ShowSettings(Driver& game) {
    LoadSave(game);
    // Written before the panel is spawned, so that the panel is built with this level state.
    DataController::Instance().SetLevelState(1, 15, 1);
    SpawnPanel<SettingPanelController>();
}

void ShowDeveloperGroup(Driver& game) {
    LoadSave(game);
    // Switches the group on by hand, whatever the panel decided. The node is looked up by name and
    // used unchecked, so renaming it in the panel breaks this shot.
    SpawnPanel<SettingPanelController>().GetNode().FindChild("TestGroup")->SetActive(true);
}

void ShowRateUs(Driver& game) {
    // The panel comes first, then the tap on the fourth star, which brings up what the prompt
    // shows after a rating.
    ShowPanel<RateUsController>(game);
    game.TapWhenReady("Star4");
}

void ShowMessage(Driver& game) {
    LoadSave(game);
    ItemMessagePanel::Show(DataController::Instance().GetItemUnlockMessage(ItemType::Pudding));
}

void ShowSmallReward(Driver& game) {
    LoadSave(game);
    ShowReward({.gold = 250, .rubies = 10, .energyMinutes = 15}, {.canDouble = true, .adsName = "x2Daily"});
}

void ShowLargeReward(Driver& game) {
    LoadSave(game);
    Reward reward{.gold = 12500, .rubies = 300, .energyMinutes = 120, .avatarFrame = true};
    // Adds three of each item the game has, so the panel has to lay out its fullest case. A new
    // item joins this shot by itself.
    for (const ItemType item : DataController::Instance().GetAllItemIds()) reward.Add({item, 3});
    ShowReward(reward, {.canDouble = true, .adsName = "x2Daily"});
}

std::vector<GalleryShot> ShellShots() {
    // The splash shot stages nothing and settles for 0 seconds, so it shows the game as it stands
    // right after starting. The title gets 3.3 seconds after Play is found, for its opening
    // motions.
    return {
        {"shell-splash", [](Driver&) {}, 0},
        {"shell-title", [](Driver& game) { game.Until("Play"); }, 3.3},
        {"shell-loading-first", [](Driver& game) { ShowLoadingScreen(game, true); }, 0.2},
        {"shell-loading", [](Driver& game) { ShowLoadingScreen(game, false); }, 0.2},
        {"shell-settings", ShowSettings},
        {"shell-settings-tester", ShowDeveloperGroup},
        {"shell-language", ShowPanel<LanguagesPanel>},
        {"shell-reward", ShowSmallReward},
        {"shell-reward-large", ShowLargeReward, 3},
        {"shell-message", ShowMessage},
        {"shell-rate-us", ShowRateUs},
        {"shell-feedback", ShowPanel<FeedbackController>},
        {"shell-newsletter", ShowPanel<SubscribePanelController>},
        {"shell-quit", ShowPanel<QuitPanelController>},
        {"shell-no-internet", ShowPanel<NoInternetPanel>},
    };
}

// Registered as a series, so the list is asked for with a game running, although its names are
// fixed.
const Register<GallerySeries> kShots{{ShellShots}};

}  // namespace
}  // namespace zestora
