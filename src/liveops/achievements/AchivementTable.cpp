/*
 * Maps each achievement to its record name and checks that the configured table follows the enum,
 * so that an id can serve as a row number.
 */
#include "liveops/achievements/AchivementTable.h"

#include "platform/storage/Record.h"

namespace zestora {

std::string RecordName(AchivementID id) {
    // ServeToast has the value 0 and gives Achivement_1; Spare, the last value, gives
    // Achivement_0.
    return "Achivement_" + std::to_string(id == AchivementID::Spare ? 0 : static_cast<int>(id) + 1);
}

void AchivementDataDefault::Fields(RecordIo& io) {
    io("id", id);
    io("AchivementName", AchivementName);
    io("AchivementDes", AchivementDes);
    io("Target", Target);
    io("Reward", Reward);
}

void AchivementDataDefault::Validate() const {
    // The current tier is used as an index into both lists, so a shorter one would be read past
    // its end.
    Require(Target.size() >= kAchievementTiers && Reward.size() >= kAchievementTiers,
            "an achievement needs three targets and three rewards");
}

void AchivementDataDefaults::Fields(RecordIo& io) { io("Achivement", Achivement); }

// An empty table would wipe the stored progress, which is rebuilt from the table at every start.
void AchivementDataDefaults::Validate() const {
    Require(!Achivement.empty(), "there are no achievements");
    for (int row = 0; row < std::ssize(Achivement); ++row) {
        const auto expected = static_cast<AchivementID>(row);
        // The table may stop early, but it cannot run past Spare: 27 rows at most.
        Require(expected <= AchivementID::Spare && Achivement[row].id == RecordName(expected),
                "the rows do not name the achievements in order");
    }
}

}  // namespace zestora
