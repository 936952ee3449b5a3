// The client of the maker's log server: it reports level events and redeems gift codes.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/kit/Reward.h"
#include "platform/backend/GiftRecords.h"

namespace zestora {

enum class LevelEvent { Start, Win, Lose, Quit };

class APIController : public Component, public Singleton<APIController> {
public:
    using GiftCallback = std::function<void(const GiftPack&)>;
    using FailCallback = std::function<void(const std::string& text)>;

    // A level's name is like "2_5_1". Nothing is sent while the device is offline, and nothing is sent twice.
    void TrackLevel(const std::string& levelName, LevelEvent event);
    // `attempts` counts the losses before, and the win.
    void TrackFirstWin(const std::string& levelName, int attempts);

    // Later calls one of the two; neither when the server answers with nothing at all.
    void CheckGiftCode(const std::string& code, GiftCallback onGift, FailCallback onFail);

private:
    void PostData(std::string request);
};

Reward RewardOf(const GiftPack& pack);

}  // namespace zestora
