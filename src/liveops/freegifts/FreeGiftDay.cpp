/*
 * Decides which gifts and which player type hold for today. The constructor either starts a new
 * day, reads back stored progress or takes the configured gifts, depending on the stored date and
 * a flag that SaveToJson sets. Making an object on a new date is therefore not a mere read: it
 * resets the day.
 */
#include "liveops/freegifts/FreeGiftDay.h"

#include <algorithm>

#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr const char* kDateKey = "date_gift_free";
constexpr const char* kHasProgressKey = "check_gift_today";
constexpr const char* kUserTypeKey = "user_type_today";

bool IsNewDate() { return Preferences::Instance().GetString(kDateKey) != FormatDateTime(Today()); }

FreeGiftObjects ConfiguredGifts() {
    return FirebaseServiceController::Instance().GetFreeGiftData().Read<FreeGiftObjects>().value_or(FreeGiftObjects());
}

}  // namespace

// On a new date the first test settles it and no FreeGiftDay is made. Making one would store the
// date, and the dot would lose its reason before the player had looked.
bool FreeGiftDay::HasNews() { return IsNewDate() || std::ranges::any_of(FreeGiftDay().Gifts(), &FreeGift::CanClaim); }

FreeGiftDay::FreeGiftDay() {
    auto& preferences = Preferences::Instance();
    const std::optional<FreeGiftObjects> stored = file.Load<FreeGiftObjects>();
    if (IsNewDate()) {
        ResetGiftData();
    } else if (preferences.GetInt(kHasProgressKey) == 1) {
        // Without the file there are no gifts until tomorrow: deleting it must not bring today's back.
        freeGiftObjects = stored.value_or(FreeGiftObjects());
    } else {
        // Nothing has been watched or claimed today, so the configuration is read again rather
        // than the file.
        freeGiftObjects = ConfiguredGifts();
    }

    // Zero means not chosen yet, which is why the stored type is the level plus 1. It must come
    // after the reset, which clears it, and then stays the same for the day even if the player's
    // level changes.
    if (preferences.GetInt(kUserTypeKey) == 0) {
        preferences.SetInt(kUserTypeKey, PlayerClassifyController::Instance().GetPlayerClassifyLevel() + 1);
    }
    userType = preferences.GetInt(kUserTypeKey);
}

void FreeGiftDay::ResetGiftData() {
    auto& preferences = Preferences::Instance();
    preferences.SetString(kDateKey, FormatDateTime(Today()));
    preferences.SetInt(kHasProgressKey, 0);
    preferences.SetInt(kUserTypeKey, 0);
    freeGiftObjects = ConfiguredGifts();
    file.Save(freeGiftObjects);
}

void FreeGiftDay::SaveToJson() {
    // Without this flag the next object made today would take the configured gifts and drop the
    // progress just saved.
    Preferences::Instance().SetInt(kHasProgressKey, 1);
    file.Save(freeGiftObjects);
}

}  // namespace zestora
