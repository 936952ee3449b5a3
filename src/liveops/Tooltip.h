// A speech bubble that explains a control of its panel for a moment. Add it last, so that it is drawn in front.
#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Language.h"

namespace zestora {

class Tooltip : public Component {
public:
    // Takes the place of the bubble on show.
    void Show(const Node& over, Phrase text, double seconds);
    void Hide();
};

}  // namespace zestora
