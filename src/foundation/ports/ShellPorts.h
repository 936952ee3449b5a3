// What the title screen and the settings need of other features.
#pragma once

namespace zestora {

class GiftCodeEntry {
public:
    virtual ~GiftCodeEntry() = default;
    virtual void OpenGiftCodePanel() = 0;
};

// Asked once by the Play button, after the save has been loaded.
class GoldPassStartUp {
public:
    virtual ~GoldPassStartUp() = default;
    virtual void LoadDataGoldPass() = 0;
};

}  // namespace zestora
