// One row of the achievement list: its medal and stars, the progress towards the next tier, and the claim.
#pragma once

#include "engine/scene/Component.h"
#include "liveops/achievements/AchivementTable.h"

namespace zestora {

class ItemAchivement : public Component {
public:
    explicit ItemAchivement(AchivementID shown) : id(shown) {}

    void SetUpData();
    void ReSortItemAchivement();
    void OnBtnClaimClick();

private:
    void AddMedal(Node& card, int tiersClaimed);

    AchivementID id;
    Node* imgMedal = nullptr;
    Node* imgRuby = nullptr;
};

}  // namespace zestora
