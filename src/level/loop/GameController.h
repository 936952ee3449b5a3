// Runs one level, from the opening shutter to the win or lose panel. Customers, stations, the trash bin and the combo
// bar report to it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/config/ItemType.h"
#include "foundation/config/LevelData.h"
#include "foundation/ports/RunningLevel.h"
#include "level/loop/LevelGoals.h"

namespace zestora {

class EndGameItemPanel;
class Shutter;
class ToppanelController;

class GameController : public Component, public RunningLevel, public Singleton<GameController> {
public:
    static constexpr int kMaxContinues = 3;

    explicit GameController(const LevelData& level);

    // Set when the scene is built.
    ToppanelController* topPanel = nullptr;
    EndGameItemPanel* itemPanel = nullptr;
    Shutter* door = nullptr;
    bool isTut = false;
    bool isEvent = false;

    bool isPlaying = false;        // a play phase is running
    bool isEndGame = false;        // the end phase has begun
    bool isCheat = false;          // the testers' button was used
    bool isShowAds = false;        // an overlay is up that the pause panel must not cover
    bool isInLesson = false;       // a lesson is under way and has not started the level yet
    bool isPuddingActive = false;  // the level clock stands still

    const LevelData& Level() const { return levelData; }
    const LevelGoals& Goals() const { return goals; }
    const LevelScore& Score() const { return score; }
    int Gain() const { return score.Gain(goals.objective); }
    // Seconds or customers, continues included; never below 0.
    int RemainingLimit() const;
    bool IsWon() const;
    // The player may stop the level for a panel: it is running, and has not ended.
    bool CanInterrupt() const;
    // A continue offer is waiting for its answer.
    bool IsWaiting() const { return waiting; }

    // A tutorial scene's level starts only with this.
    void ManualStartGameLoop();

    void OnCustomerServed() { ++score.totalServerCustomer; }
    void OnCustomerLeave() { ++score.totalCustomerVisited; }
    void OnCustomerUnserved() { ++score.totalUnservedCustomer; }
    void OnCustomerGiveHeart();
    void IncreaseGold(int value, bool isCombo);
    void OnFoodServed(int foodId);
    void OnFoodBurned(int foodId) { score.burnedFoods.push_back(foodId); }
    // Does not count once the level has ended.
    void OnPlayerThrowFood(int foodId);
    // Sends the violation once, and once more after each second chance.
    void SendMessageBurnedViolate(Vec3 machinePosition);
    // Brings the objective counter up to date, with a bounce.
    void ScaleObjecttiveIcon();

    // The answers to the continue offer.
    void OnClickAddSeconds(int seconds);
    void OnClickAddCustomer(int customers);
    void OnClickSecondChance();
    void OnPlayerCancelItemPanel() { waiting = false; }

    void SetShowingAds(bool showing) override { isShowAds = showing; }
    void OnClickPause();
    // The testers' button: wins the level at once.
    void OnClickCompleteLevel();

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // The phases (GameControllerPhases.cpp)
    Task GameLoop();
    Task GameStart();
    Task GamePlay();
    TaskOf<bool> OfferContinue();
    Task GameEnd();
    void Win();
    void Lose();

    bool CanSpawnNewWave() const;
    bool CheckGameLimit() const;
    bool CheckObjective() const { return Gain() >= goals.target; }
    bool CheckGameCondition() const { return score.Keeps(goals.condition); }
    void TakeContinue(const std::string& boosterName);

    const LevelData levelData;
    const LevelGoals goals;
    LevelScore score;
    bool hasLoopStarted = false;
    float playTime = 0;
    int bonusTime = 0;
    int bonusCustomer = 0;
    int itemUsed = 0;                   // continues taken
    std::vector<ItemType> activeItems;  // everything used in this level, for the achievements
    bool waiting = false;
    bool isSentMessage = false;
};

}  // namespace zestora
