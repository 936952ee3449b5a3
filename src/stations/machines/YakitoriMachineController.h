// A grill that a holder fills. Each batch puts a skewer on every free slot of its skewer plates.
#pragma once

#include "stations/base/Machine.h"

namespace zestora {

class YakitoriMachineController : public Machine {
private:
    void Start() override;
    void OnCooked() override;
    void WhileCompleted() override;
};

}  // namespace zestora
