/*
 * Fills the request bodies for the event log and names their JSON fields. Each record builds on
 * the one before: the device first, then a level's name and outcome, then the number of attempts.
 * The constructors run in that order too, and the later ones replace the facebookId that the
 * device record set to kNobody.
 */
#include "foundation/online/TrackingRecords.h"

#include "foundation/data/DataController.h"
#include "foundation/online/account/DatabaseController.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"
#include "platform/account/CloudAccount.h"

namespace zestora {
namespace {

constexpr const char* kAndroid = "1";
constexpr const char* kOtherSystem = "2";

const std::string& SavedUserId() { return DataController::Instance().GetGameData().userID; }

std::string OrNobody(const std::string& userId) { return userId.empty() ? kNobody : userId; }

}  // namespace

// Any platform name but "Android" is sent as kOtherSystem.
DeviceInfoTracking::DeviceInfoTracking()
    : appId(ServiceSettings::Instance().Values().appKey),
      deviceId(Device::Instance().UniqueId()),
      version(Device::Instance().AppVersion()),
      os(Device::Instance().PlatformName() == "Android" ? kAndroid : kOtherSystem),
      deviceName(Device::Instance().Model()),
      facebookId(kNobody),
      firebaseId(OrNobody(CloudAccount::Instance().UserId())) {}

void DeviceInfoTracking::Fields(RecordIo& io) {
    io("appId", appId);
    io("deviceId", deviceId);
    io("version", version);
    io("os", os);
    io("deviceName", deviceName);
    io("facebookId", facebookId);
    io("firebaseId", firebaseId);
}

LevelTracking::LevelTracking(std::string levelName, std::string outcome)
    : name(std::move(levelName)), value(std::move(outcome)) {
    facebookId = OrNobody(SavedUserId());
}

// Fields is not virtual, so each record calls its base's version first; without that call the
// sender's fields would be missing from the JSON.
void LevelTracking::Fields(RecordIo& io) {
    DeviceInfoTracking::Fields(io);
    io("name", name);
    io("value", value);
}

// Level "2_5_1" is sent with the name "fw_2_5_1" and the value "firstwin". With a saved user id,
// the cloud copy's ClientID replaces the id that LevelTracking set; without one, kNobody stays.
FirstWinTracking::FirstWinTracking(const std::string& levelName, int attempts)
    : LevelTracking("fw_" + levelName, "firstwin"), num(attempts) {
    if (!SavedUserId().empty()) facebookId = DatabaseController::Instance().CloudCopy().ClientID;
}

void FirstWinTracking::Fields(RecordIo& io) {
    LevelTracking::Fields(io);
    io("num", num);
}

}  // namespace zestora
