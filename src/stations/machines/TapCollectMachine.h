// A station that a holder fills with one portion, and a tap empties onto a plate.
#pragma once

#include "stations/base/BurningMachine.h"

namespace zestora {

class TapCollectMachine : public BurningMachine {
public:
    bool FillIngredent() override;
    bool ServeFood() override;
    void OnSelect() override;
    bool FoodFollowsMachineLevel() const override { return traits.foodFollowsMachineLevel; }

protected:
    struct Traits {
        bool takesTapsOnlyWhenDone = true;
        bool pulses = true;
        bool merges = false;             // onto the food on a plate, instead of an empty plate
        bool announcesBurnFirst = true;  // on the bus, before the level has counted it
        float strongPlayerBurnTime = kStrongPlayerBurnSeconds;
        bool foodFollowsMachineLevel = false;
        bool pausesBody = true;  // at the end of the level
    };

    explicit TapCollectMachine(Traits differences);

    void Start() override;
    void OnCooked() override;
    void OpenToTaps(bool open);

private:
    bool Collect() override;
    void ReportBurn() override;
    void AnnounceBurn();

    Traits traits;
};

class BreadMachine : public TapCollectMachine {
public:
    BreadMachine() : TapCollectMachine({.announcesBurnFirst = false}) {}
};

class WhippedCreamMachine : public TapCollectMachine {
public:
    WhippedCreamMachine() : TapCollectMachine({.takesTapsOnlyWhenDone = false}) {}
};

class WaffleMachine : public TapCollectMachine {
public:
    WaffleMachine() : TapCollectMachine({.pausesBody = false}) {}
};

class CakeMachine : public TapCollectMachine {
public:
    CakeMachine() : TapCollectMachine({.foodFollowsMachineLevel = true}) {}
};

class CroissantMachine : public TapCollectMachine {
public:
    CroissantMachine()
        : TapCollectMachine(
              {.takesTapsOnlyWhenDone = false, .pulses = false, .strongPlayerBurnTime = kWeakPlayerBurnSeconds}) {}
};

class LobsterMachine : public TapCollectMachine {
public:
    LobsterMachine() : TapCollectMachine({.strongPlayerBurnTime = kWeakPlayerBurnSeconds}) {}
};

class StewchickenMachine : public TapCollectMachine {
public:
    StewchickenMachine() : TapCollectMachine({.pausesBody = false}) {}
};

class GrillPorkMachine : public TapCollectMachine {
public:
    GrillPorkMachine() : TapCollectMachine({.merges = true}) {}
};

class SausageMachine : public TapCollectMachine {
public:
    SausageMachine() : TapCollectMachine({.merges = true}) {}
};

// Cuts instead of cooking: as fast as its work time asks, in silence, and nothing burns.
class SashimiMachineController : public TapCollectMachine {
public:
    SashimiMachineController() : TapCollectMachine({}) {}

    bool FillIngredent() override;

private:
    void Start() override;
    void OnCooked() override;
    void WhileCompleted() override {}
};

}  // namespace zestora
