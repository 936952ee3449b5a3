/*
 * Supplies plates with buns in two ways. BunMachine stores one directly when it is tapped, whereas
 * BurgerBunHolder works in rounds that Update starts and Dispense carries through plate by plate.
 * In a round the bun that flies is only for show, and the plate gets its own when the flight time
 * is over.
 */
#include "stations/machines/BunDispensers.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/input/TapArea.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "foundation/shell/AudioController.h"
#include "level/food/FoodFactory.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

namespace {

constexpr Color kPressed = Color::Hex(0xb4b4b4);
constexpr float kFlightSeconds = 0.3f;
constexpr float kFlightDepth = -0.4f;

}  // namespace

// One unlock test governs both the tray and the tap area, which a station may lack.
void BunDispenser::Start() {
    isIngredientUnlocked = IsIngredientUnlocked(foodId, isEvent);
    tray->SetActive(isIngredientUnlocked);
    if (tapArea) tapArea->SetEnabled(isIngredientUnlocked);
}

void BunMachine::OnSelect() {
    if (!isPlaying || !isIngredientUnlocked) return;
    PlayTapPulse(GetNode());
    tray->tint = kPressed;
    PlaySfx(KitchenSfx::kTake);
    ServeFood();
}

void BunMachine::OnSelectUp() { tray->tint = {}; }

void BurgerBunHolder::Start() {
    BunDispenser::Start();
    // The main save decides, on event levels too.
    plateCount = std::min<std::size_t>(RestaurantStore::For(false).GetMachineLevel(id), plates.size());
    air = &GetNode().AddChild();
    air->z = kFlightDepth;
}

// The flag keeps Update from starting another round on each frame.
void BurgerBunHolder::Update() {
    if (isDispensing) return;
    isDispensing = true;
    Run(Dispense());
}

Task BurgerBunHolder::Dispense() {
    for (std::size_t index = 0; index < plateCount; ++index) {
        if (plates[index]->ActiveFood()) continue;
        Throw(*plates[index]);
        // Waits exactly as long as the flight, so the stored bun appears as the thrown one
        // vanishes.
        co_await Wait(kFlightSeconds);
        plates[index]->StoreCookedFood(foodId);
        // A plate that was emptied meanwhile need not wait for the rest of this round.
        isDispensing = false;
    }
    isDispensing = false;
}

void BurgerBunHolder::Throw(const ServePlateController& plate) {
    Food* bun = FoodFactory::Instance().SpawnFoodById(foodId, *air);
    if (!bun) return;
    // The target is relative to the air node: a plate at (5, 2) and air at (1, 1) give (4, 1).
    const Vec2 landing = plate.FoodPlace().ViewPosition() - air->ViewPosition();
    Animate(bun->GetNode()).MoveTo(landing, kFlightSeconds, Ease::QuintOut).Then([bun] { bun->DisposeFood(); });
    PlaySfx(KitchenSfx::kTake);
}

}  // namespace zestora
