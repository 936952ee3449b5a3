// A reward as it is shown: cards with a picture and a quantity, or small icons for a list's row.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "foundation/kit/Reward.h"

namespace zestora {

// Fills the card on whose node it sits with one entry's picture and quantity.
class RewardItemController : public Component {
public:
    void Init(int itemId, int quantity);
};

}  // namespace zestora

namespace zestora::Kit {

inline const Vec2 kRewardCardSize{184, 236};

Node& RewardCard(Node& parent, const RewardEntry& entry, Vec2 at = {}, Vec2 size = kRewardCardSize);
// The picture with the quantity across its lower edge, and no card.
Node& RewardIcon(Node& parent, const RewardEntry& entry, Vec2 at = {}, float side = 110);
// A centred row that shrinks to stay within `maxWidth`. The cards pop in one after another.
Node& RewardCards(Node& parent, const std::vector<RewardEntry>& entries, Vec2 at, float maxWidth,
                  Vec2 cardSize = kRewardCardSize);
Node& RewardIcons(Node& parent, const std::vector<RewardEntry>& entries, Vec2 at, float maxWidth, float side = 110);

}  // namespace zestora::Kit
