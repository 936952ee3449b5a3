#include "platform/storage/SaveBatch.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

SaveFailure FailureOf(int error) {
    return error == ENOSPC || error == EDQUOT ? SaveFailure::DiskFull : SaveFailure::Unwritable;
}

}  // namespace

SaveBatch::Together::Together() : batch(TryInstance()) {
    if (batch && batch->togetherDepth++ == 0) batch->hasFailedWhileHeld = false;
}

SaveBatch::Together::~Together() {
    if (!batch || --batch->togetherDepth > 0) return;
    if (batch->hasHeldFiles && !batch->hasFailedWhileHeld) batch->Commit();
}

void SaveBatch::Add(const std::filesystem::path& path, std::string bytes, bool isRenamedFirst) {
    waiting[path] = std::move(bytes);
    if (isRenamedFirst) renamedFirst = path;
    hasHeldFiles |= IsHeld();
}

void SaveBatch::Refuse(const std::filesystem::path& path) {
    waiting[path] = std::nullopt;
    hasHeldFiles |= IsHeld();
}

std::optional<std::string> SaveBatch::Waiting(const std::filesystem::path& path) const {
    const auto entry = waiting.find(path);
    return entry == waiting.end() ? std::nullopt : entry->second;
}

bool SaveBatch::Commit() {
    beforeCommit.Emit();
    if (!WriteAll()) return false;
    if (failure != SaveFailure::None) Log::Info("The game saves again");
    failure = SaveFailure::None;
    hasHeldFiles = false;
    return true;
}

bool SaveBatch::MarkFailed(SaveFailure why) {
    failure = why;
    hasFailedWhileHeld |= IsHeld();
    return false;
}

// One line a run of failures, and another when the reason changes: a disk that is full cannot take many more.
bool SaveBatch::Fail(SaveFailure why, const std::filesystem::path& path, int error) {
    if (why != failure) {
        Log::Error("Cannot write {}: {}. Nothing more is saved until it can be", path.string(), std::strerror(error));
    } else {
        Log::Debug("Still cannot write {}: {}", path.string(), std::strerror(error));
    }
    return MarkFailed(why);
}

bool SaveBatch::WriteAll() {
    // A refused file was logged when it could not be loaded.
    for (const auto& [path, bytes] : waiting) {
        if (!bytes) return MarkFailed(SaveFailure::Unwritable);
    }
    std::vector<std::filesystem::path> order;
    if (waiting.contains(renamedFirst)) order.push_back(renamedFirst);
    for (const auto& [path, bytes] : waiting) {
        if (path != renamedFirst) order.push_back(path);
    }

    for (std::size_t written = 0; written < order.size(); ++written) {
        if (const int error = WriteTemporary(order[written], *waiting[order[written]]); error != 0) {
            for (std::size_t done = 0; done < written; ++done) RemoveTemporary(order[done]);
            return Fail(FailureOf(error), order[written], error);
        }
    }

    std::set<std::filesystem::path> folders;
    for (std::size_t renamed = 0; renamed < order.size(); ++renamed) {
        if (const int error = ReplaceWithTemporary(order[renamed]); error != 0) {
            for (std::size_t rest = renamed; rest < order.size(); ++rest) RemoveTemporary(order[rest]);
            for (const auto& folder : folders) SyncFolder(folder);
            return Fail(FailureOf(error), order[renamed], error);
        }
        waiting.erase(order[renamed]);
        folders.insert(order[renamed].parent_path());
    }
    for (const auto& folder : folders) SyncFolder(folder);
    return true;
}

}  // namespace zestora
