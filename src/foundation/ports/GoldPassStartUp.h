// Starts the gold pass. Asked once by the title's Play button, after the save has been loaded.
#pragma once

namespace zestora {

class GoldPassStartUp {
public:
    virtual ~GoldPassStartUp() = default;
    virtual void LoadDataGoldPass() = 0;
};

}  // namespace zestora
