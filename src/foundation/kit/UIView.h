// Whatever the back key can close. Nearly every view derives from Panel, which adds the look and the motion.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class UIView : public Component {
public:
    virtual void OnHide() {}
    virtual void OnShow() {}
    // The panel stack passes over a view that has been closed.
    virtual bool IsOpen() const { return IsActive(); }
};

}  // namespace zestora
