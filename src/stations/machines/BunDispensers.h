// The two stations that put buns on the plates without cooking them.
#pragma once

#include "stations/base/Machine.h"

namespace zestora {

class BunDispenser : public Machine {
public:
    Node* tray = nullptr;  // hidden while the bun is locked

    bool FillIngredent() override { return false; }

protected:
    void Start() override;

    bool isIngredientUnlocked = false;
};

// Each tap puts a bun on the first plate that has room.
class BunMachine : public BunDispenser {
public:
    bool ServeFood() override { return StoreOnFirstPlate(); }
    void OnSelect() override;
    void OnSelectUp() override;
};

// Throws a bun onto every empty plate by itself, for as many plates as its machine has levels.
class BurgerBunHolder : public BunDispenser {
private:
    void Start() override;
    void Update() override;
    Task Dispense();
    void Throw(const ServePlateController& plate);

    std::size_t plateCount = 0;
    Node* air = nullptr;
    bool isDispensing = false;
};

}  // namespace zestora
