// A cooking station, and the cycle that all of them share: an ingredient goes in, a clock runs down, and the food is
// done. What happens to it then is up to each family of stations.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/bus/Message.h"
#include "stations/base/MachineStates.h"

namespace zestora {

class MachineAnimationController;
class MachineClockController;
class RestaurantStore;
class ServePlateController;
class TapArea;

class Machine : public Component, public IMessageHandle {
public:
    // Set when the kitchen is built.
    int id = 0;  // in the restaurant's configuration
    int foodId = 0;
    bool isEvent = false;
    std::string foodMaking;                     // the cooking sound, if any
    std::vector<ServePlateController*> plates;  // in the order in which they are offered food
    MachineAnimationController* animationController = nullptr;
    TapArea* tapArea = nullptr;  // null when the station takes no taps of its own
    Node* canvasWorld = nullptr;
    Vec2 clockPos{0, 0};  // from the station

    // Starts cooking. False unless the station is in Standby.
    virtual bool FillIngredent();
    // Takes the food out, to wherever this station sends it. True when it has left.
    virtual bool ServeFood() { return false; }
    virtual void TossFood() {}

    // A finger goes down on the station, and comes up again.
    virtual void OnSelect();
    virtual void OnSelectUp() {}

    // The second chance: done or burned food completes afresh on the next frame.
    void CookAgain();
    void ResetTimeRemain() { timeRemain = 0; }
    // The end of the level freezes the station for good.
    void Handle(const Message& message) override;

    MachineStates State() const { return state; }
    bool IsMachineStandby() const { return state == MachineStates::Standby; }
    // On the countdown that runs now, whether to done or to burned.
    float TimeRemain() const { return timeRemain; }
    MachineClockController* ActiveClock() const { return activeClock; }

    // True when the food is drawn by the machine's upgrade level instead of the ingredient's.
    virtual bool FoodFollowsMachineLevel() const { return false; }

protected:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    void Start() override;
    virtual void WhileStandby() {}
    // The cooking countdown has ended; the state is Completed and the cooking sound has stopped.
    virtual void OnCooked() {}
    virtual void WhileCompleted() {}

    void FillOnNextFrame();
    void Show(MachineStates shown);
    // Back to Standby, with nothing in it and no clock.
    void Clear();
    // Hands a new portion to the customer who wants it most. False when nobody wants it.
    bool ServeToCustomer(int servedFoodId);
    // These pass over hidden plates.
    bool StoreOnFirstPlate();
    void StoreOnEveryPlate();
    ServePlateController* FirstFreePlate() const;
    RestaurantStore& Store() const;

    MachineStates state = MachineStates::Standby;
    float workDuration = 0;
    float timeRemain = 0;
    bool isPlaying = true;
    bool playsProcessSfx = true;
    Weak<MachineClockController> activeClock;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Cook();
    void FoodMakingSound();
    void FoodCompletedSound();

    Sequence pendingSound;
    unsigned cookingVoice = 0;
};

}  // namespace zestora
