// The list of achievements: those that can be claimed first, the finished ones last.
#pragma once

#include <vector>

#include "foundation/kit/Panel.h"

namespace zestora {

class ItemAchivement;
class ScrollView;

class AchivementPanel : public Panel {
public:
    void OnShow() override;
    // For the side menu's dot, which rests while the list is open.
    bool HasNews() const;

private:
    void Build() override;

    ScrollView* list = nullptr;
    std::vector<ItemAchivement*> itemAchivements;
};

}  // namespace zestora
