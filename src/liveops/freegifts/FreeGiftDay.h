// Today's free gifts and their progress file. The first look on a new local date starts every gift afresh and fixes
// the player's list for the day.
#pragma once

#include "liveops/freegifts/FreeGift.h"
#include "platform/storage/SaveFile.h"

namespace zestora {

class FreeGiftDay {
public:
    // Today's gifts have not been looked at yet, or one waits to be claimed.
    static bool HasNews();

    FreeGiftDay();

    std::vector<FreeGift>& Gifts() { return freeGiftObjects.OfUserType(userType); }
    void SaveToJson();

private:
    void ResetGiftData();

    SaveFile file{"GameEvent/Gifts/Free_Gift_Panel.gift", SaveFile::Format::PlainJson};
    FreeGiftObjects freeGiftObjects;
    int userType = 0;
};

}  // namespace zestora
