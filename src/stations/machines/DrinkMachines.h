// The two stations that fill themselves and hand their drinks straight to the customers.
#pragma once

#include "stations/base/Machine.h"

namespace zestora {

class Food;

class DrinkMachine : public Machine {
protected:
    void Start() override;
    void OnCooked() override;
    void StartNextDrink();
};

// Holds one drink. It is tapped through its MultiWaterMachine.
class WaterMachine : public DrinkMachine {
public:
    bool ServeFood() override;

private:
    void WhileCompleted() override;
};

// Keeps a glass ready for each of its levels. Serving one starts the brewing again; the other glasses stay.
class WineMachine : public DrinkMachine {
public:
    std::vector<Node*> foodSpawnPos;  // one for each machine level

    bool ServeFood() override;
    void OnSelect() override { ServeFood(); }

    int ReadyGlasses() const;

private:
    void Start() override;
    void WhileCompleted() override;

    std::vector<Food*> foods;  // by slot; null when it is empty
};

}  // namespace zestora
