// The fixture of the level's scenarios: a staged level of Breakfast Cafe, played by taps.
#pragma once

#include "engine/scene/Find.h"
#include "foundation/config/LevelDataController.h"
#include "level/customers/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "playtest/staging/StagedLevel.h"
#include "tests/support/GameTest.h"

namespace zestora {

class LevelTest : public GameTest {
protected:
    LevelTest() { WinLevelsUpTo(game, 0); }

    static GameController& Level() { return GameController::Instance(); }
    static const LevelScore& Score() { return Level().Score(); }
    static std::vector<CustomerController*> WaitingCustomers();

    // Opens the level and waits until play has begun and the goal card has gone.
    void Play(const StagedLevel& level);
    // Until that many are waiting. Gives the one with the most patience left.
    CustomerController& AwaitCustomers(int count = 1);

    // Each as soon as somebody wants it.
    void ServeCoffee();
    void ServeToast();
    void PlateToast();
    void BurnToast();
    void TossToast();
    // Serves coffee until the level ends or offers a continue.
    void ServeEverybody();

    void AwaitOffer(const std::string& title);
    void ExpectWin();
    void DeclineAndExpectLoss();
};

}  // namespace zestora
