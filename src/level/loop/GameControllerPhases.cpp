// The level from start to end.
#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/UnpaidWin.h"
#include "foundation/shell/AudioController.h"
#include "level/customers/CustomerFactory.h"
#include "level/hud/GoalsTarget.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/EndGameItemPanel.h"
#include "level/loop/GameController.h"
#include "level/loop/LevelReports.h"
#include "level/loop/Shutter.h"
#include "level/panels/LosePanelController.h"
#include "level/panels/WinPanelController.h"
#include "level/ports/EventResultPanels.h"
#include "liveops/achievements/AchivementController.h"

namespace zestora {
namespace {

constexpr double kOpeningDelay = 0.5;
constexpr double kGoalCardSeconds = 3;
constexpr double kLastCustomerGrace = 1;
constexpr double kFreezeDelay = 0.35;
constexpr double kOfferPollSeconds = 0.1;
constexpr double kClosingTimeSeconds = 4.5;
constexpr double kResultDelay = 0.25;
constexpr double kShutterSeconds = 1.5;

}  // namespace

// Declining the offer ends the level; taking it starts another play phase.
Task GameController::GameLoop() {
    // Set before the first wait, so that Start and ManualStartGameLoop can tell that the loop is
    // under way.
    hasLoopStarted = true;
    co_await GameStart();
    for (bool goesOn = true; goesOn;) {
        co_await GamePlay();
        // With three continues allowed, GamePlay runs at most four times. After the third one a
        // lost phase goes straight to GameEnd.
        goesOn = !IsWon() && itemUsed < kMaxContinues;
        if (goesOn) goesOn = co_await OfferContinue();
        // Undoes the freeze at the end of GamePlay, whether the level is won, the offer is
        // declined or play goes on.
        Time::SetScale(1);
    }
    co_await GameEnd();
}

Task GameController::GameStart() {
    co_await Wait(kOpeningDelay);
    door->Open();
    if (Find<GoalsTarget>() != nullptr) co_await Wait(kGoalCardSeconds);
    SendMessage({ZestoraMessageType::OnGameStart, {goals.objective, goals.limitKind, goals.condition}});
    PlaySfx("sfx/bell");
    CustomerFactory::Instance().SpawnWave();
}

Task GameController::GamePlay() {
    isPlaying = true;
    for (;;) {
        // The clock moves before the limit is shown and tested, so both use the same value within
        // a pass.
        if (!isPuddingActive) playTime += Time::Delta();
        if (CanSpawnNewWave()) CustomerFactory::Instance().SpawnWave();
        topPanel->DisplayGameLimit(RemainingLimit());
        // A broken condition stops play at once, even with time or customers left. Reaching the
        // target does not: the player can go on earning until the limit is used up.
        if (!CheckGameLimit() || !CheckGameCondition()) break;
        co_await NextFrame();
    }
    if (goals.limitKind == LimitKind::Customers && !CheckGameLimit()) co_await Wait(kLastCustomerGrace);
    isPlaying = false;
    co_await Wait(kFreezeDelay);
    Time::SetScale(0);
}

TaskOf<bool> GameController::OfferContinue() {
    // A broken condition goes first, even if the limit has run out too, since more seconds or
    // customers could not win the level then. A second chance does not extend the limit, so with
    // none left the next play phase ends on its first pass.
    const ItemType item = !CheckGameCondition()                   ? ItemType::Second_Chance
                          : goals.limitKind == LimitKind::Seconds ? ItemType::Add_Seconds
                                                                  : ItemType::Add_Customers;
    // Compared at the end to tell a taken offer from a declined one, as both clear waiting.
    const int usedBefore = itemUsed;
    waiting = true;
    itemPanel->Init(item);
    while (waiting) co_await WaitReal(kOfferPollSeconds);
    // The offer's video is over, so leaving the application pauses the level again.
    isShowAds = false;
    co_return itemUsed != usedBefore;
}

Task GameController::GameEnd() {
    // From here on thrown food no longer counts and the pause panel is refused.
    isEndGame = true;
    topPanel->CloseShop();
    CustomerFactory::Instance().StopSpawn();
    LevelDataController& levels = LevelDataController::Instance();
    // Taken over before ConsumeItems runs, so that Win can hand the achievements the continues and
    // these items in one list.
    activeItems.insert(activeItems.end(), levels.items.begin(), levels.items.end());
    levels.ConsumeItems();
    SendMessage({ZestoraMessageType::OnGameEnd});

    if (goals.limitKind == LimitKind::Seconds) {
        co_await WaitReal(kClosingTimeSeconds);
    } else {
        while (score.totalCustomerVisited < score.totalServerCustomer) co_await NextFrame();
    }
    // Judged after the wait, because customers on their way out still change the score. With a
    // target of 200 and 190 coins at closing time, a late payment of 15 wins the level. A late
    // violation such as an unserved customer counts as well.
    const bool isWin = IsWon();
    if (!isEvent) PlayerClassifyController::Instance().SaveGameResult(isWin, itemUsed > 0);
    co_await WaitReal(kResultDelay);

    Time::SetScale(1);
    door->Close();
    co_await Wait(kShutterSeconds);
    isShowAds = true;
    if (isWin)
        Win();
    else
        Lose();
    LevelReports::Ended(levelData, isWin);
}

void GameController::Win() {
    // Read before RecordWin, so that the message and the rubies both go by the state in which the
    // level was played.
    const int stateBefore = levelData.State();
    const int gold = score.GetGoldsReward(goals.objective);
    DataController::Instance().IncreaseOneEnergy();
    SendMessage({ZestoraMessageType::OnWinGame,
                 {stateBefore, static_cast<int>(score.burnedFoods.size()), static_cast<int>(score.throwFoods.size()),
                  score.totalUnservedCustomer}});

    if (isEvent) {
        if (auto* panels = Find<EventResultPanels>()) panels->OpenEventWinPanel();
    } else {
        AchivementController::Instance().OnLevelWon(levelData.chapter, activeItems);
        LevelDataController::Instance().RecordWin(levelData, gold);
        UnpaidWin::Keep();
        // The first win pays 1 ruby, the next one 2, and so on. Once the state has reached
        // kMaxLevelState, a replay pays none.
        const int rubies = stateBefore < kMaxLevelState ? stateBefore + 1 : 0;
        SpawnPanel<WinPanelController>().Init(rubies, gold, levelData.GetRewardExperience(), score.comboGold);
    }
    LevelReports::Won(levelData, gold);
    PlaySfx("sfx/win");
}

void GameController::Lose() {
    if (isEvent) {
        if (auto* panels = Find<EventResultPanels>()) panels->OpenEventLosePanel();
    } else {
        AchivementController::Instance().OnLevelLost();
        // The panel is given the condition just when it was broken. Otherwise it gets None, and
        // the missed objective is the reason for losing.
        SpawnPanel<LosePanelController>().Init(goals.objective, fmt::format("{}/{}", Gain(), goals.target),
                                               CheckGameCondition() ? ConditionKind::None : goals.condition);
    }
    PlaySfx("sfx/lose");
}

}  // namespace zestora
