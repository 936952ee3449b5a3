// The level map of an event restaurant: every level is won once, and the key boxes pay fixed rewards.
#pragma once

#include "menu/levels/LevelMap.h"

namespace zestora {

class EventDataController;

class EventLevelMap : public LevelMap {
public:
    EventLevelMap();

    void Init(int chapterId);
    // For the key box, once it is open: pays it and shows the next group of levels.
    void OnClickOpenLevelBox();

private:
    void AddLevelBtn(Node& place, const LevelData& level, LevelStanding standing) override;
    LevelOffer OfferOf(const LevelData& level) const override;
    void OnPlayAccepted(const LevelData& level) override;
    bool IsPassed(const LevelData& level) const;

    EventDataController& events;
};

}  // namespace zestora
