// A station that holds its food until a tap takes it, and burns it when the player is too slow.
// Burned food is thrown away with a double tap.
#pragma once

#include "stations/base/Machine.h"

namespace zestora {

class BurningMachine : public Machine {
public:
    bool ServeFood() override;
    void TossFood() override;

protected:
    static constexpr float kBurnSeconds = 15;
    static constexpr float kWeakPlayerBurnSeconds = 23;
    static constexpr float kStrongPlayerBurnSeconds = 12;

    // Sends the done food on. False when nothing takes it.
    virtual bool Collect() = 0;
    // The food has burned: tells the level and the bus.
    virtual void ReportBurn() = 0;
    virtual int HeldFoodId() const { return foodId; }

    void OnCooked() override;
    void WhileCompleted() override;
    // Where a notice about this station is shown.
    Vec3 NoticePosition() const;

    float strongPlayerBurnTime = kStrongPlayerBurnSeconds;
    bool showsAntiClock = true;

    float burnTime = 0;

private:
    double clickTimeStamp = kNever;
};

}  // namespace zestora
