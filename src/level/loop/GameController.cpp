/*
 * Keeps the score of a running level and answers from it how much of the limit is left and whether
 * the level is won. The reporting methods change the counters first and refresh the objective
 * display afterwards. GamePlay reads the same counters again on each pass, so a report takes
 * effect there without a callback. The answers to a continue offer extend the limit or wipe the
 * violations, then go through TakeContinue to wake the waiting OfferContinue. Pausing and the
 * testers' button act on this same state.
 */
#include "level/loop/GameController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/UIController.h"
#include "level/customers/CustomerFactory.h"
#include "level/hud/ComboBarController.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/LevelReports.h"
#include "level/panels/PausePanelController.h"
#include "level/ports/KitchenStations.h"
#include "liveops/achievements/AchivementController.h"

namespace zestora {
namespace {

constexpr int kCheatFoodId = 1;

}  // namespace

GameController::GameController(const LevelData& level) : levelData(level), goals(level) {}

void GameController::Awake() {
    UIController::Instance().ClearStack();
    UIController::Instance().CanBack = true;
    GetNode().Add<BackKey>([this] { OnClickPause(); });
}

void GameController::Start() {
    SceneController::Instance().IsMenuLoaded = true;
    LevelReports::Started(levelData);
    // A tutorial level waits for ManualStartGameLoop with the back key disabled. If that call came
    // before Start, the loop is already running and back must stay enabled.
    if (!isTut)
        Run(GameLoop());
    else if (!hasLoopStarted)
        UIController::Instance().CanBack = false;
}

void GameController::ManualStartGameLoop() {
    UIController::Instance().CanBack = true;
    if (!hasLoopStarted) Run(GameLoop());
}

int GameController::RemainingLimit() const {
    const int left = goals.limitKind == LimitKind::Customers ? bonusCustomer - score.totalServerCustomer
                                                             : bonusTime - static_cast<int>(playTime);
    return std::max(0, goals.limit + left);
}

// A customer limit is met by one wave. Should that be too short, another follows, or the level could never end.
bool GameController::CanSpawnNewWave() const {
    const CustomerFactory& customers = CustomerFactory::Instance();
    if (customers.isWorking || !CheckGameLimit()) return false;
    return goals.limitKind == LimitKind::Seconds || customers.activeCustomers.empty();
}

bool GameController::CheckGameLimit() const { return RemainingLimit() > 0; }

// The testers' button lifts the condition but not the objective, which is why OnClickCompleteLevel
// also fills the counter.
bool GameController::IsWon() const { return (CheckGameCondition() || isCheat) && CheckObjective(); }

void GameController::OnCustomerGiveHeart() {
    ++score.totalHeart;
    SendMessage({ZestoraMessageType::OnHeartReceived});
    AchivementController::Instance().OnCollectLike();
    if (goals.objective == ObjectiveKind::Hearts) ScaleObjecttiveIcon();
}

void GameController::IncreaseGold(int value, bool isCombo) {
    // A combo bonus is in both sums. Rewards for hearts and dishes start from comboGold alone,
    // while the coin reward is totalGold, so no bonus is paid twice.
    score.totalGold += value;
    if (isCombo) score.comboGold += value;
    if (goals.objective == ObjectiveKind::Coins) ScaleObjecttiveIcon();
}

void GameController::OnFoodServed(int foodId) {
    score.servedFoods.push_back(foodId);
    if (goals.objective == ObjectiveKind::Dishes) ScaleObjecttiveIcon();
    ComboBarController& comboBar = ComboBarController::Instance();
    comboBar.SetCombo(comboBar.Combo() + 1);
}

// Closing time sends everybody home, so that a hurried double tap finds a dish that nobody wants any more.
void GameController::OnPlayerThrowFood(int foodId) {
    if (!isEndGame) score.throwFoods.push_back(foodId);
}

void GameController::SendMessageBurnedViolate(Vec3 machinePosition) {
    // The flag is set before the message goes out, so a second machine, or a receiver that calls
    // back, finds it set already.
    if (std::exchange(isSentMessage, true)) return;
    SendMessage({ZestoraMessageType::OnConditionViolate, {goals.condition, machinePosition}});
}

void GameController::ScaleObjecttiveIcon() { topPanel->UpdateObjectiveGain(Gain()); }

void GameController::OnClickAddSeconds(int seconds) {
    bonusTime += seconds;
    activeItems.push_back(ItemType::Add_Seconds);
    topPanel->OnLimitExtended(seconds);
    TakeContinue("Add Seconds");
}

void GameController::OnClickAddCustomer(int customers) {
    bonusCustomer += customers;
    CustomerFactory::Instance().SpawnAdditionWave(customers);
    activeItems.push_back(ItemType::Add_Customers);
    topPanel->OnLimitExtended(customers);
    TakeContinue("Add Customers");
}

void GameController::OnClickSecondChance() {
    if (auto* stations = Find<KitchenStations>()) stations->OnSecondChance();
    // These three are what LevelScore::Keeps looks at. If one of them stayed, the next GamePlay
    // would break off on its first pass.
    score.burnedFoods.clear();
    score.throwFoods.clear();
    score.totalUnservedCustomer = 0;
    isSentMessage = false;
    TakeContinue("Second Change");
}

void GameController::TakeContinue(const std::string& boosterName) {
    // Clearing waiting ends the poll in OfferContinue, and the higher itemUsed tells it that the
    // offer was taken. Declining clears waiting alone.
    waiting = false;
    ++itemUsed;
    LevelReports::BoosterUsed(levelData, boosterName);
}

bool GameController::CanInterrupt() const {
    // GamePlay leaves the time scale at 0 while an offer is up, so no pause panel can open over
    // it.
    return !isEndGame && Time::Scale() > 0 && !SceneController::Instance().IsLeaving();
}

void GameController::OnClickPause() {
    if (CanInterrupt()) SpawnPanel<PausePanelController>().Init(true);
}

void GameController::OnApplicationPause(bool /*paused*/) {
    if (!isShowAds) OnClickPause();
}

void GameController::OnClickCompleteLevel() {
    isCheat = true;
    switch (goals.objective) {
        case ObjectiveKind::Coins: score.totalGold = goals.target; break;
        case ObjectiveKind::Hearts: score.totalHeart = goals.target; break;
        case ObjectiveKind::Dishes:
            score.servedFoods.insert(score.servedFoods.end(), goals.target, kCheatFoodId);
            break;
    }
    if (goals.limitKind == LimitKind::Seconds) {
        // One second past the extended limit, which RemainingLimit clamps to 0.
        playTime = goals.limit + bonusTime + 1;
    } else {
        // Whoever is on the way out still has to arrive at the door.
        const int missing = RemainingLimit();
        // Both counters rise by the same amount, so the gap between them survives for GameEnd to
        // wait on. With a limit of 10, 6 finished and 5 gone, they become 10 and 9, and one
        // customer is still awaited.
        score.totalServerCustomer += missing;
        score.totalCustomerVisited += missing;
    }
    ScaleObjecttiveIcon();
}

}  // namespace zestora
