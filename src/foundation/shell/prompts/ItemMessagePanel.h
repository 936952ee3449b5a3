// A pop-up with one sentence, such as why something is still locked.
#pragma once

#include <string_view>

#include "foundation/kit/Panel.h"

namespace zestora {

class Sprite;

class ItemMessagePanel : public Panel {
public:
    // Opens the active scene's message pop-up, which is made on first use.
    static ItemMessagePanel& Show(Phrase message, std::string_view picture = "icons/lock");
    void Hide() { Close(); }

private:
    void Build() override;

    Text* itemMessage = nullptr;
    Sprite* illustration = nullptr;
};

}  // namespace zestora
