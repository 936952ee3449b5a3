/*
 * Runs one station's cooking cycle and offers ways to hand on its food. FillIngredent moves
 * Standby to Working and sets the countdown, Update then calls Cook each frame until the time is
 * up, and OnCooked lets a derived station act on the result. The customer and plate helpers are
 * there for derived stations, as is Clear, which brings back Standby. The clock is made in Start,
 * so cooking and clearing must come after it.
 */
#include "stations/base/Machine.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/data/RestaurantStore.h"
#include "foundation/shell/AudioController.h"
#include "level/customers/CustomerFactory.h"
#include "level/food/FoodFactory.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"
#include "stations/base/MachineAnimationController.h"
#include "stations/base/MachineClockController.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

namespace {

constexpr float kInstantCookSeconds = 0.06f;
constexpr double kCookingSoundDelay = 0.15;

}  // namespace

void Machine::OnEnable() { MessageManager::Instance().AddSubcriber(ZestoraMessageType::OnGameEnd, this); }

void Machine::OnDisable() {
    if (auto* bus = MessageManager::TryInstance()) bus->RemoveSubcriber(ZestoraMessageType::OnGameEnd, this);
    FoodCompletedSound();
}

void Machine::Start() {
    workDuration = Store().GetMachineWorkTime(id, false);
    activeClock = MachineClockController::Spawn(*canvasWorld, GetNode().ViewPosition() + clockPos);
}

void Machine::OnDestroy() {
    // The clock hangs under canvasWorld and not under the station, so it would outlive the station
    // if it were not disposed of here.
    if (activeClock) activeClock->Dispose();
}

void Machine::Handle(const Message& /*message*/) {
    isPlaying = false;
    FoodCompletedSound();
}

void Machine::Update() {
    if (!isPlaying) {
        // Repeated each frame, so effects that a later PlayAnimation switches on are switched off
        // again.
        if (animationController) animationController->Pause();
        return;
    }
    switch (state) {
        case MachineStates::Standby: WhileStandby(); break;
        case MachineStates::Working: Cook(); break;
        case MachineStates::Completed: WhileCompleted(); break;
        case MachineStates::Burned: break;
    }
}

bool Machine::FillIngredent() {
    if (!IsMachineStandby()) return false;
    if (IsBoosterActive(ItemType::Instant_Cook)) {
        workDuration = kInstantCookSeconds;
        ShowInstantCookEffect(GetNode());
    }
    state = MachineStates::Working;
    timeRemain = workDuration;
    Show(MachineStates::Working);
    if (playsProcessSfx) PlaySfx(KitchenSfx::kProcess);
    FoodMakingSound();
    return true;
}

void Machine::FillOnNextFrame() {
    AfterReal(0, [this] { FillIngredent(); });
}

void Machine::Cook() {
    timeRemain -= Time::Delta();
    // With a workDuration of 4 and 3 seconds left this gives 0.25. Once the time is up the
    // division is skipped, which also covers CookAgain, where timeRemain starts at 0 and the food
    // completes on the next Cook.
    const float progress = timeRemain > 0 ? 1 - timeRemain / workDuration : 1;
    activeClock->SetFillAmount(progress, true);
    animationController->SetProgress(progress);
    if (timeRemain > 0) return;
    FoodCompletedSound();
    state = MachineStates::Completed;
    OnCooked();
}

void Machine::OnSelect() {
    if (!isPlaying) return;
    PlayTapPulse(GetNode());
    ServeFood();
}

void Machine::CookAgain() {
    if (state != MachineStates::Completed && state != MachineStates::Burned) return;
    state = MachineStates::Working;
    ResetTimeRemain();
}

void Machine::Show(MachineStates shown) { animationController->PlayAnimation(shown); }

void Machine::Clear() {
    state = MachineStates::Standby;
    Show(MachineStates::Standby);
    activeClock->HideClock(false);
}

bool Machine::ServeToCustomer(int servedFoodId) {
    CustomerFactory& customers = CustomerFactory::Instance();
    if (!customers.CheckFood(servedFoodId)) return false;
    Food* food = FoodFactory::Instance().SpawnFoodById(servedFoodId, GetNode());
    if (!food) return false;
    customers.ServeFood(*food);
    food->DisposeFood();
    return true;
}

bool Machine::StoreOnFirstPlate() {
    // The search stops at the first plate that takes the food, so one portion fills one plate at
    // most.
    return std::ranges::any_of(plates,
                               [this](auto* plate) { return plate->IsActive() && plate->StoreCookedFood(foodId); });
}

void Machine::StoreOnEveryPlate() {
    for (ServePlateController* plate : plates) {
        if (plate->IsActive()) plate->StoreCookedFood(foodId);
    }
}

ServePlateController* Machine::FirstFreePlate() const {
    const auto found =
        std::ranges::find_if(plates, [](auto* plate) { return plate->IsActive() && !plate->ActiveFood(); });
    return found == plates.end() ? nullptr : *found;
}

RestaurantStore& Machine::Store() const { return RestaurantStore::For(isEvent); }

void Machine::FoodMakingSound() {
    // Stops the previous sound first, or its handle would be overwritten and the voice could no
    // longer be stopped.
    FoodCompletedSound();
    if (foodMaking.empty()) return;
    pendingSound = After(kCookingSoundDelay, [this] { cookingVoice = PlaySfx(foodMaking); });
}

void Machine::FoodCompletedSound() {
    // Covers a sound that still waits for its delay: an instant cook of 0.06 seconds ends before
    // the 0.15 have passed, so its sound is dropped.
    pendingSound.Stop();
    // Setting cookingVoice to 0 keeps a second call from stopping the same voice again.
    if (cookingVoice != 0) Audio::Stop(std::exchange(cookingVoice, 0));
}

}  // namespace zestora
