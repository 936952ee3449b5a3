#include "platform/storage/SaveBatch.h"

#include <cerrno>
#include <cstring>
#include <set>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

SaveFailure FailureOf(int error) {
    return error == ENOSPC || error == EDQUOT ? SaveFailure::DiskFull : SaveFailure::Unwritable;
}

}  // namespace

SaveBatch::Together::Together() {
    if (auto* batch = TryInstance()) ++batch->togetherDepth;
}

SaveBatch::Together::~Together() {
    // A batch that failed meanwhile waits for the next save rather than fail twice.
    auto* batch = TryInstance();
    if (batch && --batch->togetherDepth == 0 && batch->failure == SaveFailure::None) batch->Commit();
}

void SaveBatch::Add(const std::filesystem::path& path, std::string bytes) { waiting[path] = std::move(bytes); }

void SaveBatch::Refuse(const std::filesystem::path& path) { waiting[path] = std::nullopt; }

std::optional<std::string> SaveBatch::Waiting(const std::filesystem::path& path) const {
    const auto entry = waiting.find(path);
    return entry == waiting.end() ? std::nullopt : entry->second;
}

bool SaveBatch::Fail(SaveFailure why) {
    failure = why;
    return false;
}

bool SaveBatch::Commit() { return togetherDepth > 0 || CommitAtOnce(); }

bool SaveBatch::CommitAtOnce() {
    beforeCommit.Emit();
    if (waiting.empty()) return true;
    for (const auto& [path, bytes] : waiting) {
        if (!bytes) return Fail(SaveFailure::Unwritable);
    }

    std::vector<std::filesystem::path> written;
    for (const auto& [path, bytes] : waiting) {
        if (const int error = WriteTemporary(path, *bytes); error != 0) {
            Log::Error("Cannot write {}: {}", path.string(), std::strerror(error));
            for (const auto& done : written) RemoveTemporary(done);
            return Fail(FailureOf(error));
        }
        written.push_back(path);
    }

    std::set<std::filesystem::path> folders;
    int error = 0;
    for (auto entry = waiting.begin(); entry != waiting.end(); entry = waiting.erase(entry)) {
        const std::filesystem::path& path = entry->first;
        error = ReplaceWithTemporary(path);
        if (error != 0) {
            Log::Error("Cannot write {}: {}", path.string(), std::strerror(error));
            for (auto rest = entry; rest != waiting.end(); ++rest) RemoveTemporary(rest->first);
            break;
        }
        folders.insert(path.parent_path());
    }
    for (const auto& folder : folders) SyncFolder(folder);
    if (error != 0) return Fail(FailureOf(error));
    failure = SaveFailure::None;
    return true;
}

}  // namespace zestora
