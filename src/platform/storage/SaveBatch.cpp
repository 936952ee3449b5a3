#include "platform/storage/SaveBatch.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

SaveFailure FailureOf(int error) {
    return error == ENOSPC || error == EDQUOT ? SaveFailure::DiskFull : SaveFailure::Unwritable;
}

}  // namespace

// A save that a crash cut short is finished before anything is loaded. Where that cannot be done, the game goes on from
// that save all the same, and it waits to reach the disk. Where its list cannot be read, the files loaded may be half
// of each save: nothing is written over them, and a start that can read it finishes the save.
void SaveBatch::Awake() {
    const SaveWriter::Outcome left = writer.Finish();
    if (left.error == 0) return;
    if (left.isListUnread) {
        Log::Error("{} cannot be read: {}. Nothing is saved until the game starts again and can read it",
                   left.file.string(), std::strerror(left.error));
        Refuse(left.file);
        MarkFailed(SaveFailure::Unwritable);
        return;
    }
    for (const std::filesystem::path& path : left.unfinished) {
        if (auto bytes = Resources::ReadFile(TemporaryOf(path))) waiting[path] = std::move(*bytes);
    }
    Fail(FailureOf(left.error), left.file, left.error);
}

SaveBatch::Together::Together() : batch(TryInstance()) {
    if (batch) ++batch->togetherDepth;
}

SaveBatch::Together::~Together() {
    if (!batch || --batch->togetherDepth > 0) return;
    if (std::exchange(batch->hasHeldSaves, false)) batch->Commit();
}

void SaveBatch::Add(const std::filesystem::path& path, std::string bytes) { waiting[path] = std::move(bytes); }

void SaveBatch::Refuse(const std::filesystem::path& path) { waiting[path] = std::nullopt; }

std::optional<std::string> SaveBatch::Waiting(const std::filesystem::path& path) const {
    const auto entry = waiting.find(path);
    return entry == waiting.end() ? std::nullopt : entry->second;
}

bool SaveBatch::Commit() {
    if (IsHeld()) {
        hasHeldSaves = true;
        return true;
    }
    beforeCommit.Emit();
    if (!WriteAll()) return false;
    if (failure != SaveFailure::None) Log::Info("The game saves again");
    failure = SaveFailure::None;
    afterCommit.Emit();
    return true;
}

bool SaveBatch::MarkFailed(SaveFailure why) {
    failure = why;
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
    if (const SaveWriter::Outcome left = writer.Finish(); left.error != 0) {
        return Fail(FailureOf(left.error), left.file, left.error);
    }
    std::vector<SaveWriter::File> files;
    for (const auto& [path, bytes] : waiting) files.push_back({path, *bytes});
    if (const SaveWriter::Outcome outcome = writer.Write(files); outcome.error != 0) {
        return Fail(FailureOf(outcome.error), outcome.file, outcome.error);
    }
    waiting.clear();
    return true;
}

}  // namespace zestora
