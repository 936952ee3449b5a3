// The bodies of the event log's requests. Field names are the keys of their JSON.
#pragma once

#include <string>

namespace zestora {

class RecordIo;

// Who is sending. A new one describes this device and the account signed in on it.
struct DeviceInfoTracking {
    DeviceInfoTracking();

    std::string appId;
    std::string deviceId;
    std::string version;
    std::string os;
    std::string deviceName;
    std::string facebookId;
    std::string firebaseId;

    void Fields(RecordIo& io);
};

struct LevelTracking : DeviceInfoTracking {
    LevelTracking(std::string levelName, std::string outcome);

    std::string name;
    std::string value;

    void Fields(RecordIo& io);
};

struct FirstWinTracking : LevelTracking {
    FirstWinTracking(const std::string& levelName, int attempts);

    int num;

    void Fields(RecordIo& io);
};

}  // namespace zestora
