// The cloud copy of a save, and the rules by which it is weighed against the device's. Field names are the keys of
// the node's JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/data/GameData.h"

namespace zestora {

// The user id of a record that holds no cloud data.
constexpr const char* kNobody = "null";

enum class Progress { DeviceAheadOrLevel = -1, EachAhead = 0, CloudAhead = 1 };
enum class MergeChoice { KeepDevice, TakeCloud, AskPlayer };

struct DatabaseClient {
    std::string ClientID = kNobody;
    std::int64_t DateTime = 0;  // the copy's save time
    std::optional<zestora::GameData> GameData;

    // Over experience, gold, rubies, items, level wins, ingredient levels and machine levels.
    Progress CompareData(const zestora::GameData& device) const;
    MergeChoice Choose(const zestora::GameData& device) const;

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
