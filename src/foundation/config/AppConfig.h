// The three smallest configuration documents: extra jobs, tester ids and the newest published version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zestora {

class RecordIo;

// A level that stays playable after its third win.
struct ExtraJob {
    int chapter = 0;
    int id = 0;
    int reward = 0;

    void Fields(RecordIo& io);
};

struct ExtraJobData {
    static constexpr int kNoExtraJob = 100;

    std::vector<ExtraJob> ExtraJobs;

    bool IsExtraJob(int chapter, int id) const { return GetExtraJob(chapter, id) != nullptr; }
    const ExtraJob* GetExtraJob(int chapter, int id) const;
    int GetRewardExtraJob(int chapter, int id) const;
    int GetExtraJobId(int chapter) const;

    void Fields(RecordIo& io);
};

// The devices and users that get the developer tools.
struct DeviceIdData {
    std::vector<std::string> deviceId;

    bool CheckDeviceId(std::string_view id) const;

    void Fields(RecordIo& io);
};

struct VersionApp {
    std::string androidVersion;
    std::string iosVersion;

    bool IsNewerThan(std::string_view localVersion) const;

    void Fields(RecordIo& io);
};

}  // namespace zestora
