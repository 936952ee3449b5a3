/*
 * Brews tea onto the stations' own plates and serves a cup only while a customer wants the
 * machine's foodId. Both stations serve through ServeCupOn, which passes the tap on to the plate
 * and puts the machine back to Standby. The green tea station looks only at its first plate, while
 * the koucha pot picks a free plate, moves there and remembers it until HandOut.
 */
#include "stations/machines/TeaMachines.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "foundation/shell/AudioController.h"
#include "level/customers/CustomerFactory.h"
#include "stations/base/Feedback.h"
#include "stations/base/LevelFacts.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

namespace {

constexpr float kAbovePlates = -0.2f;

}  // namespace

bool TeaMachine::IsWanted() const { return CustomerFactory::Instance().CheckFood(foodId); }

void TeaMachine::OnSelect() {
    const auto cup = std::ranges::find_if(plates, [](auto* plate) { return plate->IsActive() && plate->ActiveFood(); });
    if (cup != plates.end() && IsWanted()) ServeCupOn(**cup);
}

void TeaMachine::ServeCupOn(ServePlateController& plate) {
    plate.OnSelect();
    state = MachineStates::Standby;
}

bool GreenTeaMachine::ServeFood() {
    // The check for an empty list must come first, because front() needs at least one plate.
    if (plates.empty() || !IsWanted()) return false;
    if (!plates.front()->ActiveFood()) {
        PlaySfx(KitchenSfx::kTapNone);
        return false;
    }
    ServeCupOn(*plates.front());
    return true;
}

void GreenTeaMachine::HandOut() {
    // Serving comes before the new brew is handed out, so a cup served here has left its plate by
    // then.
    if (IsAutoServing() && ServeFood()) ShowAutoServeEffect(GetNode());
    TeaMachine::HandOut();
}

void KouchaMachineController::Start() {
    TeaMachine::Start();
    defaultKouchaPos = GetNode().position;
    GetNode().z = kAbovePlates;
    // The level divides the time: 6 seconds become 3 at level 2 and 2 at level 3.
    workDuration /= static_cast<float>(Store().GetMachineLevel(id));
}

void KouchaMachineController::WhileStandby() {
    // The pot goes home first, so it rests there when FillIngredent finds no free plate.
    GetNode().position = defaultKouchaPos;
    FillIngredent();
}

bool KouchaMachineController::FillIngredent() {
    ServePlateController* plate = FirstFreePlate();
    if (!plate || !IsMachineStandby()) return false;
    // HandOut stores the cup on this plate without looking for another, so it must be set before
    // the brew starts.
    readyPlate = plate;
    GetNode().SetViewPosition(plate->GetNode().ViewPosition());
    return TeaMachine::FillIngredent();
}

void KouchaMachineController::HandOut() { readyPlate->StoreCookedFood(foodId); }

}  // namespace zestora
