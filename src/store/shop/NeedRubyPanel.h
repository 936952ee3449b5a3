// Says how many rubies the player is short of, and leads to the shop.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class NeedRubyPanel : public Panel {
public:
    static void Spawn(int missingRubies) { SpawnPanel<NeedRubyPanel>(missingRubies); }
    explicit NeedRubyPanel(int missingRubies) : ruby(missingRubies) {}

    void OnClickBuy();

private:
    void Build() override;

    int ruby;
};

}  // namespace zestora
