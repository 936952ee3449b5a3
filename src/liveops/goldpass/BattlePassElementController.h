// One level of the gold pass: its paid reward above the track and its free reward below.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "liveops/goldpass/GoldPassTables.h"

namespace zestora {

class BattlePassPanelController;

class BattlePassElementController : public Component {
public:
    static inline const Vec2 kSize{236, 630};
    static constexpr float kTrackOffset = 180;  // from the line of levels to the middle of each track

    BattlePassElementController(BattlePassPanelController& owner, BattlePassElementData row)
        : panel(owner), bped(std::move(row)) {}

    void OnClickClaim(BPType type);
    bool CanClaim(BPType type) const;

private:
    void Awake() override { SetUpData(); }
    void SetUpData();
    void AddLevelBadge(int passLevel);
    void AddReward(BPType type, int passLevel);
    Phrase Description(BPType type, int passLevel) const;

    BattlePassPanelController& panel;
    BattlePassElementData bped;
};

}  // namespace zestora
