// The quests, the achievements, the ice-cream truck and the piggy bank.
#include "foundation/data/DataController.h"
#include "liveops/achievements/AchivementController.h"
#include "liveops/quests/QuestController.h"
#include "platform/Preferences.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

void Tap(Driver& game, std::initializer_list<const char*> controls) {
    for (const char* control : controls) game.TapWhenReady(control);
}

// Sets up the player before the menu opens, since the menu and its buttons are built from this
// data. The defaults give a truck at level 0 and a piggy bank that is partly filled.
void OpenMenu(Driver& game, int truckLevel = 0, int piggyRubies = 40) {
    Staging::WinUpTo(game, 1, 15);
    DataController& data = DataController::Instance();
    data.SetRuby(2000);
    data.SetIceCreamLevel(truckLevel);
    data.GetTutorialData().push_back(102001);
    Preferences::Instance().SetInt("piggy_value", piggyRubies);
    Staging::SkipOpeningOffer();
    Staging::OpenMenu(game);
    // Callers go on to change the active quests, and AdvanceQuests takes the last of them, which
    // needs a list that is not empty.
    game.WaitFor([] { return !QuestController::Instance().ActiveQuests().empty(); });
}

// The last quest is half done unless all are.
void AdvanceQuests(Driver& game, bool finishAll) {
    OpenMenu(game);
    const std::vector<Quest*>& quests = QuestController::Instance().ActiveQuests();
    // The list holds pointers, so this changes the controller's own quests. A threshold of 10
    // gives a count of 10, and the last quest then drops to 5 unless all are to be finished.
    for (Quest* quest : quests) quest->count = quest->rewardThreshold;
    if (!finishAll) quests.back()->count /= 2;
}

void ShowQuests(Driver& game, bool finishAll) {
    AdvanceQuests(game, finishAll);
    Tap(game, {"Quests", "ClaimQuest1"});
    // Claims the others just when all quests were finished, because the last one has no reward to
    // claim while it is half done.
    if (finishAll) Tap(game, {"ClaimQuest2", "ClaimQuest3"});
}

void ShowQuestNotice(Driver& game) {
    AdvanceQuests(game, false);
    // The open menu was built before the quests advanced, so it is opened again to come up with
    // finished quests.
    Staging::OpenMenu(game);
}

void ShowAchievements(Driver& game) {
    OpenMenu(game);
    AchivementController& achievements = AchivementController::Instance();
    achievements.AddAchivementProgress(AchivementID::ServeToast, 180);
    // Set by hand after the progress is added, so that the entries stand at different stages: 1
    // here, 2 for Combo3, and WinStreak left as it was.
    achievements.GetAchivementData(AchivementID::ServeToast).idDone = 1;
    achievements.AddAchivementProgress(AchivementID::WinStreak, 2);
    achievements.AddAchivementProgress(AchivementID::Combo3, 5000);
    achievements.GetAchivementData(AchivementID::Combo3).idDone = 2;
    Tap(game, {"SideMenu", "Achievements"});
}

auto Truck(int level, const char* control = nullptr) {
    // Copies the pointer and not the text, so control must be a string literal or something else
    // that outlives the shot. Null means the truck is opened and nothing more is tapped.
    return [=](Driver& game) {
        OpenMenu(game, level);
        Tap(game, {"IceCreamTruck"});
        if (control) Tap(game, {control});
    };
}

auto Piggy(int rubies, std::vector<const char*> controls = {}) {
    return [=](Driver& game) {
        // The 0 is the truck's level, passed to reach the ruby count behind it.
        OpenMenu(game, 0, rubies);
        Tap(game, {"PiggyBank"});
        for (const char* control : controls) game.TapWhenReady(control);
    };
}

const Register<GalleryShot> kShots{
    {"quests-notice", ShowQuestNotice, 0.8},
    {"quests-panel", [](Driver& game) { ShowQuests(game, false); }, 2.5},
    {"quests-chest", [](Driver& game) { ShowQuests(game, true); }, 2.5},
    {"quests-achievements", ShowAchievements},
    {"truck-ready", Truck(0)},
    {"truck-waiting", Truck(2, "ClaimIceCream"), 4},
    {"truck-top-level", Truck(7)},
    {"truck-upgrade", Truck(2, "UpgradeTruck"), 2.6},
    {"truck-info", Truck(1, "TruckInfo")},
    {"piggy-filling", Piggy(90)},
    {"piggy-full", Piggy(130)},
    {"piggy-info", Piggy(40, {"PiggyInfo"})},
    {"piggy-break", Piggy(130, {"BuyPiggyBank", "ConfirmPurchase"}), 1.3},
};

}  // namespace
}  // namespace zestora
