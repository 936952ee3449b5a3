/*
 * Holds the lookups of three small configuration records and the names under which their fields
 * are stored. Lookups that find nothing return a null, zero or a fixed number instead of failing.
 */
#include "foundation/config/AppConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/config/TextParts.h"
#include "platform/storage/Record.h"

namespace zestora {

void ExtraJob::Fields(RecordIo& io) {
    io("chapter", chapter);
    io("id", id);
    io("reward", reward);
}

// The pointer leads into the ExtraJobs vector and is valid only until that vector changes.
const ExtraJob* ExtraJobData::GetExtraJob(int chapter, int id) const {
    const auto job =
        std::ranges::find_if(ExtraJobs, [=](const ExtraJob& each) { return each.chapter == chapter && each.id == id; });
    return job == ExtraJobs.end() ? nullptr : &*job;
}

int ExtraJobData::GetRewardExtraJob(int chapter, int id) const {
    const ExtraJob* job = GetExtraJob(chapter, id);
    return job ? job->reward : 0;
}

// The first entry of the chapter decides if there are several; kNoExtraJob stands for none.
int ExtraJobData::GetExtraJobId(int chapter) const {
    const auto job = std::ranges::find(ExtraJobs, chapter, &ExtraJob::chapter);
    return job == ExtraJobs.end() ? kNoExtraJob : job->id;
}

void ExtraJobData::Fields(RecordIo& io) { io("ExtraJobs", ExtraJobs); }

// A guest's user id is empty, so a blank entry in the list must not match.
bool DeviceIdData::CheckDeviceId(std::string_view id) const {
    return !id.empty() && std::ranges::find(deviceId, id) != deviceId.end();
}

void DeviceIdData::Fields(RecordIo& io) { io("deviceId", deviceId); }

// Compares part by part as numbers, not as text: for local 1.9.3 and published 1.10.0 the first
// parts are equal, then 9 is less than 10, so the result is true. Equal versions give false.
bool VersionApp::IsNewerThan(std::string_view localVersion) const {
    if (androidVersion.empty()) return false;
    const auto local = SplitText(localVersion, '.');
    const auto remote = SplitText(androidVersion, '.');
    // Numbers are compared only between versions of equal length; otherwise the one with fewer
    // parts counts as older.
    if (local.size() != remote.size()) return local.size() < remote.size();
    for (std::size_t part = 0; part < local.size(); ++part) {
        const auto ours = ParseInt(local[part]);
        const auto theirs = ParseInt(remote[part]);
        // Reached only while all earlier parts are equal, so an unreadable part after a difference
        // does not matter.
        if (!ours || !theirs) {
            Log::Warn("Can't Parse!!! Versions \"{}\" and \"{}\"", localVersion, androidVersion);
            return false;
        }
        if (*ours != *theirs) return *ours < *theirs;
    }
    return false;
}

void VersionApp::Fields(RecordIo& io) {
    io("androidVersion", androidVersion);
    io("iosVersion", iosVersion);
}

}  // namespace zestora
