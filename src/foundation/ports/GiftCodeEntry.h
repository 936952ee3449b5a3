// Lets the settings open the panel in which a gift code is typed.
#pragma once

namespace zestora {

class GiftCodeEntry {
public:
    virtual ~GiftCodeEntry() = default;
    virtual void OpenGiftCodePanel() = 0;
};

}  // namespace zestora
