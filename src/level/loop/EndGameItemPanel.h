// The continue offer: opens the store's buy-or-watch panel and hands its answer to the level.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/ItemType.h"

namespace zestora {

class EndGameItemPanel : public Component {
public:
    // The first time ever that an item is offered, the player gets three of it.
    void Init(ItemType item);

private:
    bool hasWatchAds = false;  // a level has one continue for a video
};

}  // namespace zestora
