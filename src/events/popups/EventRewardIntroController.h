// Announces an event, or shows what its next key box holds. Play leads to the event's map.
#pragma once

#include "foundation/kit/Panel.h"
#include "foundation/kit/Reward.h"

namespace zestora {

// A reward in brief: its boosters are only counted.
struct EventPrize {
    int goldAmount = 0;
    int rubyAmount = 0;
    int unlimitedEnergyTime = 0;  // minutes
    int itemAmount = 0;

    static EventPrize Of(const Reward& reward);
};

class EventRewardIntroController : public Panel {
public:
    EventRewardIntroController(int chapter, EventPrize shownPrize) : eventId(chapter), prize(shownPrize) {}

    void OnClickPlay();

private:
    void Build() override;
    void AddCards(Node& row) const;

    int eventId;
    EventPrize prize;
};

}  // namespace zestora
