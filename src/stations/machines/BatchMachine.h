// A station that cooks one batch and puts a portion on every free plate of its own. Nothing waits in it or burns.
#pragma once

#include "stations/base/Machine.h"

namespace zestora {

// Holds the shared behaviour, while the subclasses mainly pass a set of Traits to the constructor.
// Those that override Start call the base version first and then adjust their animation or
// visibility.
class BatchMachine : public Machine {
public:
    void OnSelect() override;
    bool FoodFollowsMachineLevel() const override { return traits.foodFollowsMachineLevel; }

protected:
    // OnTapWithFreePlate adds a condition to OnSelect, and ByItself makes Start and WhileStandby
    // fill the station. OnTap and FromHolder have no branch of their own.
    enum class Starts { OnTap, OnTapWithFreePlate, ByItself, FromHolder };
    // AsPlaced leaves the plates as the scene set them up, while the other two show only the first
    // few.
    enum class ShowsPlates { ByUnitCount, ByMachineLevel, AsPlaced };
    enum class HandsOut { AfterPause, OnNextFrame, AtOnce };

    // The defaults let a subclass name just what differs. Designated initialisers must follow the
    // order of these fields.
    struct Traits {
        Starts starts = Starts::OnTap;
        ShowsPlates showsPlates = ShowsPlates::ByUnitCount;
        HandsOut handsOut = HandsOut::AfterPause;
        bool playsProcessSfx = false;
        bool foodFollowsMachineLevel = false;
    };

    explicit BatchMachine(Traits differences);

    void Start() override;
    void WhileStandby() override;
    virtual void HandOut();

    // Set in Start; until then it is false and OnSelect ignores taps.
    bool isMachineUnlock = false;

private:
    void OnCooked() override;
    void WhileCompleted() override;
    void FinishBatch();

    Traits traits;
};

class CurryMachine : public BatchMachine {
public:
    CurryMachine() : BatchMachine({.starts = Starts::OnTapWithFreePlate}) {}

private:
    void Start() override;
};

// Takes every default: a tap starts it even with no free plate, and the portions follow after the
// short pause.
class IceCreamMachine : public BatchMachine {
public:
    IceCreamMachine() : BatchMachine({}) {}
};

class SoupMachine : public BatchMachine {
public:
    SoupMachine() : BatchMachine({.starts = Starts::ByItself}) {}

private:
    void Start() override;
};

class KachangMachine : public BatchMachine {
public:
    KachangMachine() : BatchMachine({.starts = Starts::ByItself}) {}

private:
    void Start() override;
};

class TakoyakiMachineController : public BatchMachine {
public:
    TakoyakiMachineController()
        : BatchMachine({.starts = Starts::FromHolder,
                        .showsPlates = ShowsPlates::AsPlaced,
                        .handsOut = HandsOut::OnNextFrame,
                        .playsProcessSfx = true}) {}
};

// Differs from the Takoyaki settings only in showing as many plates as the machine has levels.
class MisoMachineController : public BatchMachine {
public:
    MisoMachineController()
        : BatchMachine({.starts = Starts::FromHolder,
                        .showsPlates = ShowsPlates::ByMachineLevel,
                        .handsOut = HandsOut::OnNextFrame,
                        .playsProcessSfx = true}) {}
};

class FrenchFriedMachine : public BatchMachine {
public:
    FrenchFriedMachine()
        : BatchMachine({.handsOut = HandsOut::AtOnce, .playsProcessSfx = true, .foodFollowsMachineLevel = true}) {}
};

}  // namespace zestora
