// The bubble that explains an icon. The next press anywhere closes it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Language.h"

namespace zestora {

class TooltipController : public Component {
public:
    TooltipController(std::string iconPicture, Phrase descriptionText, Phrase amountText)
        : picture(std::move(iconPicture)), description(std::move(descriptionText)), amount(std::move(amountText)) {}

    void Show();

private:
    Task CloseOnPress();

    std::string picture;
    Phrase description;
    Phrase amount;
    Handle<Node> tipPanel;
};

}  // namespace zestora
