// The rows of a zone's two gold-pass tables, "GPLevel_<n>" and "GPElements_<n>".
#pragma once

#include <optional>
#include <string>

#include "foundation/kit/Reward.h"

namespace zestora {

class RecordIo;

enum class BPType { Free, VIP };

// A reward as the table writes it: the number of its kind and an amount, both as text.
struct KeyValue {
    std::string Key;
    std::string Value;

    bool IsEmpty() const { return Key.empty(); }
    // -1 for a text that is no number.
    int GetKeyToInt() const;
    int GetValueToInt() const;
    // Nothing for a kind that the game does not know.
    std::optional<RewardEntry> Entry() const;

    void Fields(RecordIo& io);
    void Validate() const;
};

struct BattlePassLevelData {
    int BPLevel = 0;
    int BPExp = 0;

    void Fields(RecordIo& io);
};

struct BattlePassElementData {
    int BPLevel = 0;
    KeyValue VIP;
    KeyValue Free;

    const KeyValue& On(BPType track) const { return track == BPType::VIP ? VIP : Free; }

    void Fields(RecordIo& io);
};

}  // namespace zestora
