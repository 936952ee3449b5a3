/*
 * Reports player properties and counts days when the title screen starts, then loads the save on
 * the first press of Play. The dates and the count live in Preferences, so Start can use them
 * before any save data is loaded.
 */
#include "foundation/shell/screens/LoginController.h"

#include <utility>
#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/PlayerClassifyController.h"
#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/online/LoginType.h"
#include "foundation/ports/GoldPassStartUp.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace zestora {

namespace {

constexpr const char* kFirstDateKey = "first_date";
constexpr const char* kDaysPlayedKey = "days_played";

void SetUserProperty(const char* name, long long value) {
    FirebaseServiceController::Instance().FASetUserProperty(name, std::to_string(value));
}

}  // namespace

void LoginController::Start() {
    Preferences& preferences = Preferences::Instance();
    const std::string curDate = FormatDateTime(Today());
    // Replaces a missing or unreadable date with today's, which is what allows the next line to
    // dereference the parsed result unchecked.
    if (!ParseDateTime(preferences.GetString(kFirstDateKey))) preferences.SetString(kFirstDateKey, curDate);
    const DateTime firstDay = *ParseDateTime(preferences.GetString(kFirstDateKey));

    SetUserProperty("paying_type", PlayerClassifyController::Instance().GetPlayerClassifyLevel() + 1);
    const auto daysSince = std::chrono::duration_cast<std::chrono::days>(Today() - firstDay).count();
    // A device clock set back before the first day gives a negative count, which is not reported.
    if (daysSince >= 0) SetUserProperty("retent_type", daysSince);

    if (IsPassNextDay(ParseDateTime(preferences.GetString(kLastDateKey)).value_or(firstDay))) {
        preferences.SetInt(kDaysPlayedKey, preferences.GetInt(kDaysPlayedKey) + 1);
        // Moved together with the counter, so the next start compares against this day.
        preferences.SetString(kLastDateKey, curDate);
    }
    SetUserProperty(kDaysPlayedKey, preferences.GetInt(kDaysPlayedKey));
}

void LoginController::OnBtnPlayClick() {
    // Lets only the first press through; the flag is never cleared here, so a double tap cannot
    // load twice.
    if (std::exchange(isClicked, true)) return;
    DataController& data = DataController::Instance();
    // Read before a login type is stored and remembered, because the device id is saved only after
    // the local data has been loaded.
    const bool isFirstStart = !Preferences::Instance().HasKey(kLoginTypeKey);
    if (isFirstStart) StoreLoginType(LoginType::Guest);
    if (StoredLoginType() == LoginType::Facebook) data.SetCanAuthenFirbase(true);

    data.LoadLocalData();
    if (isFirstStart) data.SaveUserID(Device::Instance().UniqueId());
    data.PrepareGameData();
    if (auto* goldPass = Find<GoldPassStartUp>()) goldPass->LoadDataGoldPass();
}

}  // namespace zestora
